// The portrait grid: choosing the opponents before a match and the human's own character.

#include "presentation/draw_order.h"
#include "screens/screens_internal.h"

namespace mahjong {

using screens::at;
using screens::hide;
using screens::hideRange;
using screens::place;
using screens::placeShow;
using screens::playSound;
using screens::show;
using screens::Sound;

namespace {

// Slot d (0..17) of a page.
platform::Vec2 slotPosition(int d) {
  // Slots run left to right in rows of six, and d / 6 must stay an integer division to give the
  // row. d = 0 lands at (-431, 191), while d = 17 is column 5 of row 2 and lands at (429, -139).
  return {static_cast<float>((d % 6) * 172 - 431), static_cast<float>(191 - (d / 6) * 165)};
}

// Whether character c is on the page shown.
bool onPage(const GameController& g, int c) {
  // An empty pick (0) falls outside both ranges, so it counts as being on neither page.
  return g.gedan == 0 ? (c >= 1 && c <= 18) : (c >= 19 && c <= 36);
}

// Meaningful only when onPage holds for c, because the page's first character is subtracted to get
// the slot. With gedan at 1, character 22 becomes slot 3, at (85, 191).
platform::Vec2 characterSlot(const GameController& g, int c) {
  return slotPosition(g.gedan == 0 ? c - 1 : c - 19);
}

// A random unlocked character that is neither the human's own nor already drawn.
int drawOpponent(GameController& g) {
  // checkedCharget returns at least 9, so even with the own character and three earlier draws
  // ruled out a candidate remains and the loop can end. Nmember carries the draws between calls,
  // which is why RANDOM_MEMBER clears it first.
  const int unlocked = g.checkedCharget();
  const int own = g.checkedOwnCharacter();
  while (true) {
    const int c = g.engine.displayRandom.range(1, unlocked + 1);
    if (c != own && g.Nmember[static_cast<std::size_t>(c)] == 0) {
      g.Nmember[static_cast<std::size_t>(c)] = 1;
      return c;
    }
  }
}

}  // namespace

// SCREEN_PROCESS must be set before the call, since it decides which buttons and which heading
// appear. The picks are cleared before DOCUMENT_TAIKYOKU_HYOUJI counts them, and FRAMEON comes
// last because it reads gedan and p_mycharno.
void GameController::MEMBER_HYOUJI() {
  menber.fill(0);
  TITLE_KESI();
  DOCUMENT_TAIKYOKU_HYOUJI();
  model_hyouji(0);
  gedan = 0;
  checkedOwnCharacter();
  if (SCREEN_PROCESS == SCREEN_MEMBER) {
    placeShow(at(member_cg, 0), 30.0f, -286.0f);
    placeShow(at(member_cg, 1), 350.0f, -286.0f);
  } else if (SCREEN_PROCESS == SCREEN_MEMBER_HENKOU) {
    placeShow(button_decide, 350.0f, -286.0f);
  }
  placeShow(at(member_cg, 2), -330.0f, -286.0f);
  place(at(member_cg, 3), -330.0f, -286.0f);
  hide(at(member_cg, 3));
  if (SCREEN_PROCESS == SCREEN_MEMBER) placeShow(at(right_button, 1), 596.0f, 281.0f);
  p_mycharno = mycharno;
  FRAMEON();
}

void GameController::title_kesite_memberhyouji() {
  SCREEN_PROCESS = SCREEN_MEMBER;
  MEMBER_HYOUJI();
}

// Lays out one page, characters 1 to 18 for kind 0 and 19 to 36 otherwise. It does not hide the
// other page's portraits, so a page turn runs member_kesi(1) first. With 20 characters unlocked,
// the second page tints 19 and 20 white and 21 to 36 black, and puts premium[3] to premium[18]
// over the black ones.
void GameController::model_hyouji(int kind) {
  const int first = kind == 0 ? 1 : 19;
  if (kind == 0) hideRange(premium, 1, 18);
  for (int c = 1; c <= MODEL_MAX; ++c) screens::scaleAll(at(model, c), model_member_scale);
  hideRange(kaihou, 0, 2);
  const int unlocked = checkedCharget();
  for (int c = first; c < first + 18; ++c) {
    const platform::Vec2 slot = slotPosition(c - first);
    pos_face[static_cast<std::size_t>(c)] = slot;
    placeShow(at(model_back0, c), slot.x, slot.y);
    placeShow(at(model, c), slot.x, slot.y - 69.0f);
    drawOver(at(model, c), {at(model_back0, c)});  // the portrait stands on its slot's back
    screens::tint(at(model, c), c <= unlocked ? screens::kWhite : screens::kBlack);
    if (kind == 1 && c > unlocked) placeShow(at(premium, c - 18), slot.x, slot.y - 52.0f);
  }
}

// The heading follows the number of picks, and entry 3 means the selection is complete. With
// GAME_JOIN three picks are needed and the count is the index; without it two are enough and the
// index is one higher. A single pick therefore shows entry 1 with GAME_JOIN and entry 2 without
// it.
void GameController::DOCUMENT_TAIKYOKU_HYOUJI() {
  if (SCREEN_PROCESS == SCREEN_MEMBER) {
    int picked = 0;
    for (int s = 1; s <= 3; ++s) {
      if (menber[static_cast<std::size_t>(s)] > 0) ++picked;
    }
    hideRange(document_taikyoku, 0, 3);
    int line = 3;
    if (GAME_JOIN) {
      line = picked >= 3 ? 3 : picked;
    } else {
      line = picked >= 2 ? 3 : picked + 1;
    }
    show(at(document_taikyoku, line));
    place(at(document_taikyoku, line), 0.0f, 310.0f);
    // Until the selection is complete, member_cg[1] is dimmed by the factor kuron.
    const float grey = line == 3 ? 1.0f : kuron;
    screens::tint(at(member_cg, 1), {grey, grey, grey, 1.0f});
  } else if (SCREEN_PROCESS == SCREEN_MEMBER_HENKOU) {
    placeShow(at(document_taikyoku, 4), 0.0f, 310.0f);
  }
}

// Pick marks are shown here but not hidden, so a caller that removes or replaces picks, or turns
// the page, must hide member_frame and member_num first. The own character's frame is handled both
// ways.
void GameController::FRAMEON() {
  // The frames and numbers mark the picks; a touch goes through them to the portraits.
  for (platform::GameObject* mark :
       {member_frame0, member_frame[1], member_frame[2], member_frame[3], member_num[1],
        member_num[2], member_num[3]}) {
    if (mark != nullptr && mark->image() != nullptr) mark->image()->raycastTarget = false;
  }
  if (SCREEN_PROCESS == SCREEN_MEMBER) {
    for (int j = 1; j <= 3; ++j) {
      const int c = menber[static_cast<std::size_t>(j)];
      if (c < 1 || !onPage(*this, c)) continue;
      const platform::Vec2 slot = characterSlot(*this, c);
      placeShow(at(member_frame, j), slot.x, slot.y);
      placeShow(at(member_num, j), slot.x - 45.0f, slot.y + 42.0f);
    }
  }
  if (SCREEN_PROCESS == SCREEN_MEMBER || SCREEN_PROCESS == SCREEN_MEMBER_HENKOU) {
    if (onPage(*this, p_mycharno)) {
      const platform::Vec2 slot = characterSlot(*this, p_mycharno);
      placeShow(member_frame0, slot.x, slot.y);
    } else {
      hide(member_frame0);
    }
  }
}

void GameController::Click_Member(int k, int /*u*/) {
  const int unlocked = checkedCharget();
  if (SCREEN_PROCESS == SCREEN_MEMBER) {
    if (k < 1 || k > unlocked || k == checkedOwnCharacter()) return;
    // Picks stay packed from slot 1, so reaching an empty slot proves that k is not picked yet.
    // When all slots are taken by others, the loop ends and the touch changes nothing.
    for (int s = 1; s <= hito - 1 && s <= 3; ++s) {
      auto& pick = menber[static_cast<std::size_t>(s)];
      if (pick == 0) {
        pick = k;
        FRAMEON();
        playSound(*this, Sound::Kon);
        break;
      }
      if (pick == k) {
        // Closes the gap to keep the picks packed: removing 5 from 5, 8, 2 leaves 8, 2, 0. The
        // numbers of the later picks move down by one.
        for (int t = s; t <= 2; ++t) {
          menber[static_cast<std::size_t>(t)] = menber[static_cast<std::size_t>(t + 1)];
        }
        menber[3] = 0;
        hideRange(member_frame, 1, 3);
        hideRange(member_num, 1, 3);
        FRAMEON();
        playSound(*this, Sound::Ton);
        break;
      }
    }
    DOCUMENT_TAIKYOKU_HYOUJI();
  } else if (SCREEN_PROCESS == SCREEN_MEMBER_HENKOU) {
    playSound(*this, Sound::Ton);
    if (k >= 1 && k <= unlocked) {
      // The choice is held in p_mycharno; mycharno itself is left unchanged here.
      p_mycharno = k;
      FRAMEON();
    }
  }
}

void GameController::RANDOM_MEMBER(int kind) {
  if (SCREEN_PROCESS != SCREEN_MEMBER && SCREEN_PROCESS != SCREEN_MEMBER_HENKOU &&
      SCREEN_PROCESS != SCREEN_JYOUKEN) {
    return;
  }
  Nmember.fill(0);
  switch (kind) {
    case 0:
      if (tocyu == 0) playSound(*this, Sound::Kon);
      hideRange(member_frame, 1, 3);
      hideRange(member_num, 1, 3);
      for (int p = 2; p <= hito && p <= 4; ++p) {
        menber[static_cast<std::size_t>(p - 1)] = drawOpponent(*this);
      }
      FRAMEON();
      DOCUMENT_TAIKYOKU_HYOUJI();
      break;
    case 1:
      game_starton();
      break;
    case 2:
    case 3:
      playSound(*this, Sound::Ton);
      gedan = kind == 2 ? 1 : 0;
      // Kind 1 keeps the buttons and the heading while the portraits are replaced. The picks in
      // menber survive the turn, so FRAMEON can mark those on the new page.
      member_kesi(1);
      if (kind == 2) {
        hide(at(member_cg, 2));
        placeShow(at(member_cg, 3), -330.0f, -286.0f);
      } else {
        placeShow(at(member_cg, 2), -330.0f, -286.0f);
        hide(at(member_cg, 3));
      }
      model_hyouji(gedan);
      p_mycharno = mycharno;
      FRAMEON();
      break;
    case 4:
      jyu_position = 3;
      menber[2] = jyu_kind;
      menber[1] = drawOpponent(*this);
      if (GAME_JOIN) menber[3] = drawOpponent(*this);
      break;
    default:
      break;
  }
}

// Needs the picks to be final. Entry 1 is the human and player p takes menber[p - 1]. The range
// test guards the tekisex lookup: a number from 100 up gets voice 100 instead, so 103 gives {100,
// 103}, and an empty pick gives {0, 0}.
void GameController::charno_and_sex_decide() {
  const int own = checkedOwnCharacter();
  CharDataSetting[1] = {tekisex[static_cast<std::size_t>(own)], own};
  for (int p = 2; p <= hito && p <= 4; ++p) {
    const int c = menber[static_cast<std::size_t>(p - 1)];
    int voice = 0;
    if (c >= 100) {
      voice = 100;
    } else if (c >= 1 && c <= MODEL_MAX) {
      voice = tekisex[static_cast<std::size_t>(c)];
    }
    CharDataSetting[static_cast<std::size_t>(p)] = {voice, c};
  }
}

int GameController::model_num_henkan(int n) const {
  return n;
}

void GameController::CYOUSEI_ROUTINE(int /*k*/) {
  // A per-character offset that no screen reads.
  cyousei_x = 0;
  cyousei_y = 0;
}

}  // namespace mahjong
