// The shared answer handler of the settings pages, the own-character screen, the question
// notices and the rules pages, with the tile-colour and music changes of a decided page.

#include "screens/screens_internal.h"
#include "screens/settings_pages.h"
#include "state/table_model.h"

namespace mahjong {

using screens::at;
using screens::hide;
using screens::hideRange;
using screens::Page;
using screens::placeShow;
using screens::playSound;
using screens::show;
using screens::shown;
using screens::Sound;

namespace {

bool pageOverlay(const GameController& g) {
  return g.SCREEN_OVER == g.SCREEN_CONFIG_ENVIRONMENT || g.SCREEN_OVER == g.SCREEN_CONFIG_RULE ||
         g.SCREEN_OVER == g.SCREEN_CONFIG_DIFFICULT;
}

// The back to the match (from the pause menu) or to the title buttons.
void leavePage(GameController& g) {
  if (g.cyudan_flag) {
    show(at(g.right_button, 1));
    g.cyudan_flag = false;
    g.SCREEN_OVER = g.SCREEN_NORMAL;
  } else {
    g.SCREEN_PROCESS = g.SCREEN_TITLE;
    g.SCREEN_OVER = g.SCREEN_NORMAL;
    screens::showRange(g.title_button, 1, 8);
    g.GOLD_HYOUJI();
  }
}

// A decided page: the page's own entries go back into rule and are saved and committed. The
// other entries of rule (gold, unlocked characters, rank level, ...) may have changed while the
// page was open and are left as they are.
void decidePage(GameController& g) {
  Page page{};
  if (!screens::openPage(g, page)) return;
  g.config_kesi();
  if (page == Page::Environment) {
    g.tileColourChange();
    g.musicChange();
  }
  leavePage(g);
  for (const screens::SettingsRow& row : screens::settingsRows(g, page)) {
    const auto e = static_cast<std::size_t>(row.entry);
    g.rule[e] = g.k_rule[e];
    g.engine.store().set("rule" + std::to_string(row.entry), g.rule[e]);
  }
  g.engine.store().save();
}

void closeWebPage(GameController& g) {
  g.setGamePageVisible(false);
  hide(g.rule_back);
  hide(g.button_vertical_tojiru);
  hide(g.rule_online);
  if (platform::Text* notice = g.rule_unshown ? g.rule_unshown->text() : nullptr) {
    notice->enabled = false;
  }
}

}  // namespace

void GameController::Click_button_decide(int kind) {
  const screens::ShowHeldUpdateNotice heldNotice(*this);
  switch (kind) {
    case 0: {
      const bool paused = cyudan_flag;
      config_kesi();
      if (paused) {
        show(at(right_button, 1));
        cyudan_flag = false;
      }
      SCREEN_OVER = SCREEN_NORMAL;
      if (!paused) {
        screens::showRange(title_button, 1, 8);
        GOLD_HYOUJI();
      }
      break;
    }
    case 1:
      playSound(*this, Sound::KonYes);
      if (SCREEN_PROCESS == SCREEN_MEMBER_HENKOU) {
        mycharno = p_mycharno;
        checkedOwnCharacter();
        saveSetting("mycharno1", mycharno);
        member_kesi(0);
        TITLEN();
        break;
      }
      decidePage(*this);
      break;
    case 2:
      Bgm_jyoukyou = 0;
      bgmon = 0;
      if (rule[RULE_MUSIC] != 0) screens::stopAllMusic();
      config_kesi();
      if (cyudan_flag) {
        cyudan_flag = false;
        SCREEN_OVER = SCREEN_NORMAL;
      }
      if (JyanTaku != nullptr) {
        for (int s = 1; s <= 14; ++s) JyanTaku->Tehai_Pai_Dark[static_cast<std::size_t>(s)] = 0;
      }
      // The human's turn or call offer ends with the match: left open, the next match would
      // take touches on its hand before the deal.
      Nyuryoku = 0;
      zenbu_kesi();
      TITLEN();
      break;
    case 3:
      playSound(*this, Sound::Ton);
      show(at(right_button, 1));
      config_kesi();
      if (cyudan_flag) {
        cyudan_flag = false;
        SCREEN_OVER = SCREEN_NORMAL;
      }
      hide(osirase_back);
      hide(at(osirase_moji, 3));
      hide(button_yes);
      hide(button_no);
      hide(cyudan_back);
      break;
    case 5:
      closeWebPage(*this);
      break;
    case 6:
      OSIRASE(5);
      break;
    case 7:
      playSound(*this, Sound::KonYes);
      osirase_kesi();
      RECORD_ZERO();
      RECORD_HYOUJI_ROUTINE(3, 1);
      break;
    case 8:
      playSound(*this, Sound::Ton);
      osirase_kesi();
      break;
    case 9:
      openStorePage();
      break;
    case 10:
      openStorePage();
      rule[RULE_REVIEW_ASKED] = 1;
      saveSetting("rule19", 1);
      osirase_kesi();
      break;
    case 11:
    case 12:
      osirase_kesi();
      break;
    case 13:
      if (pageOverlay(*this)) break;
      playSound(*this, Sound::Kon);
      webrule_hyouji();
      loadGamePage(kRulesPage);
      break;
    case 14:
      playSound(*this, Sound::Kon);
      webrule_hyouji();
      loadGamePage(kYakuPage);
      break;
    case 15:
      playSound(*this, Sound::Kon);
      OSIRASE(14);
      break;
    case 16:
      playSound(*this, Sound::Kon);
      levelkun = 0;
      rule[RULE_RANK] = 0;
      saveSetting("rule24", 0);
      Click_button_firework_tojiru(0);
      break;
    case 17:
      OSIRASE_FIREWORK_KESI();
      break;
    default:  // 4 and anything else: nothing
      break;
  }
}

void GameController::tileColourChange() {
  const int colour = k_rule[RULE_TILE_DESIGN];
  if ((colour != 0 && colour != 1) || colour == rule[RULE_TILE_DESIGN]) return;
  // The human's melds, only while a match is on the table: after a match the meld count
  // still holds the last hand's, and the title must not show those melds again.
  if (SUB_MODE == D_JONG) {
    hideRange(furo_paise, 1, 8);
    hideRange(furo_paise1, 1, 8);
    if (JyanTaku != nullptr) {
      for (auto& row : JyanTaku->furo_tehai_u) row.fill(0);
      for (auto& row : JyanTaku->furo_tehai_right_u) row.fill(0);
      JyanTaku->furo_paise_u.fill(0);
      JyanTaku->Tehai_Pai_Dark.fill(0);
    }
    for (int e = 1; e <= furokazu[0] && e <= FURO_MAX; ++e) Hyouji_furo(e, 1);
  }
  // The dora column, when it is on show.
  if (shown(at(paise_dorahyouji, 2)) || shown(at(paise_dorahyouji1, 2))) {
    const auto& oldSet = colour == 1 ? paise_dorahyouji : paise_dorahyouji1;
    const auto& newSet = colour == 1 ? paise_dorahyouji1 : paise_dorahyouji;
    for (int e = 1; e <= 5; ++e) {
      hide(at(oldSet, e));
      placeShow(at(newSet, e), dorahyouji_x,
                dorahyouji_y - paise_dorahyouji_scale * 92.0f * static_cast<float>(e - 1));
    }
  }
  // Every 3D tile takes the material list of its source in the new colour.
  auto recolour = [](ObjectRows<38>& tiles, const ObjectRows<38>& source) {
    for (std::size_t kind = 1; kind <= 37; ++kind) {
      for (std::size_t copy = 1; copy <= 4; ++copy) {
        if (copy >= tiles[kind].size() || copy >= source[kind].size()) continue;
        platform::GameObject* tile = tiles[kind][copy];
        const platform::GameObject* from = source[kind][copy];
        if (tile == nullptr || from == nullptr || tile->renderer() == nullptr ||
            from->renderer() == nullptr) {
          continue;
        }
        tile->renderer()->materials = from->renderer()->materials;
      }
    }
  };
  recolour(pai, colour == 1 ? pai_blue : pai_yellow);
  recolour(tehai, colour == 1 ? tehai_blue : tehai_yellow);
}

void GameController::musicChange() {
  const int next = k_rule[RULE_MUSIC];
  const int before = rule[RULE_MUSIC];
  if (next >= 1 && next <= 3) {
    if (Bgm_jyoukyou == 2) {
      bgmon = 1;
      screens::restartRiichiMusic();
    } else if (Bgm_jyoukyou == 1 && (before == 0 || before != next)) {
      bgmon = 1;
      screens::playTrack(next);
    }
  } else if (next == 0 && before > 0) {
    bgmon = 0;
    screens::stopAllMusic();
  }
}

}  // namespace mahjong
