// The notice box, the game's one modal dialog, and the OK that answers it; the rank mode's
// welcome screen and the closing of the top-rank screen.

#include "presentation/draw_order.h"
#include "screens/screens_internal.h"

namespace mahjong {

using screens::activate;
using screens::at;
using screens::hide;
using screens::placeShow;
using screens::playSound;
using screens::shown;
using screens::Sound;

namespace {

// One OK button serves all the notices with a single answer. Click_button_kakunin_dialog tells
// them apart by SCREEN_PROCESS, not by the notice's kind.
void okButton(GameController& g) {
  placeShow(g.button_kakunin_dialog, 0.0f, -248.0f);
}

void yesNo(platform::GameObject* yes, platform::GameObject* no) {
  placeShow(yes, -160.0f, -245.0f);
  placeShow(no, 160.0f, -245.0f);
}

// The sides are the reverse of yesNo: with x at 170 the accepting button stands at 170 and the
// declining one at -170.
void offer(platform::GameObject* accept, platform::GameObject* decline, float x) {
  placeShow(accept, x, -248.0f);
  placeShow(decline, -x, -248.0f);
}

}  // namespace

// Any one of these parts still on screen counts as an open dialog, even when the backdrop itself
// is gone. A new dialog button has to join this list, or the update notice could open over it.
bool GameController::dialogOpen() const {
  for (const platform::GameObject* box :
       {osirase_back, button_kakunin_dialog, button_yes, button_no, button_record_yes,
        button_record_no, button_review_yes, button_review_no, button_siteopen, button_kousinsinai,
        button_miru, button_minai, button_kyun_syoukyo_yes, button_kyun_syoukyo_no, rule_back}) {
    if (shown(box)) return true;
  }
  // A settings page, the pause menu or the quit question.
  return SCREEN_OVER != 0 && SCREEN_OVER != SCREEN_NORMAL;
}

// Shows the box with the text and buttons of one notice. Except for kinds 12 and 13 it leaves
// SCREEN_PROCESS alone, so the caller must already have set the screen that the answer will be
// judged by, as TITLE_MODORU_CHAR_KOUKOKU sets SCREEN_REWARD before kind 8. The kind is not an
// index into the text arrays: kind 9 takes docun 2 and kind 14 takes osirase_moji 8.
void GameController::OSIRASE(int kind) {
  if (kind == 7) {
    // The update notice comes whenever the version check answers. Over another dialog its
    // close would hide that dialog's buttons too, so it waits until the title is free.
    if (SCREEN_PROCESS != SCREEN_TITLE || dialogOpen()) {
      update_notice_pending = true;
      return;
    }
    update_notice_pending = false;
  }
  platform::GameObject* canvas = engine.scene.find("Canvas");
  // Taken before any part of the notice appears, so that bringToFront can tell what was there
  // already from what this call adds.
  const auto shownBefore = drawnChildren(canvas);
  placeShow(osirase_back, 0.0f, 0.0f);
  switch (kind) {
    case 0:
      placeShow(at(osirase_moji, 0), 0.0f, 100.0f);
      placeShow(at(osirase_finger, 0), -230.0f, -99.0f);
      placeShow(at(osirase_finger, 1), -110.0f, -99.0f);
      placeShow(at(osirase_finger, 2), 110.0f, -95.0f);
      placeShow(at(osirase_finger, 3), 230.0f, -95.0f);
      okButton(*this);
      break;
    case 1:
      placeShow(at(osirase_moji, 1), 0.0f, 72.0f);
      okButton(*this);
      break;
    case 3:
      placeShow(at(osirase_moji, 3), 0.0f, 60.0f);
      yesNo(button_yes, button_no);
      break;
    case 5:
      placeShow(at(osirase_moji, 5), 0.0f, 60.0f);
      yesNo(button_record_yes, button_record_no);
      break;
    case 6:
      placeShow(at(osirase_moji, 6), 0.0f, 45.0f);
      offer(button_review_yes, button_review_no, 175.0f);
      break;
    case 7:
      placeShow(at(osirase_moji, 7), 0.0f, 36.0f);
      offer(button_siteopen, button_kousinsinai, 170.0f);
      break;
    case 8:
      placeShow(at(docun, 1), 0.0f, 45.0f);
      offer(button_miru, button_minai, 170.0f);
      break;
    // The unlock reward's notice. It leaves SCREEN_REWARD_MIRU in place, and the OK on that screen
    // leads back to the title.
    case 9:
      placeShow(at(docun, 2), 0.0f, 36.0f);
      okButton(*this);
      break;
    // Shares its two buttons with kind 8. Click_button_reward decides between the gold refill and
    // the unlock by the screen: SCREEN_TITLE means gold, SCREEN_REWARD means the unlock.
    case 11:
      placeShow(at(docun, 4), 0.0f, 36.0f);
      offer(button_miru, button_minai, 170.0f);
      break;
    case 12:
      // The OK handler needs this screen to know that it only has to close the box and return to
      // SCREEN_TITLE.
      SCREEN_PROCESS = SCREEN_GOLDRECOVER;
      placeShow(at(docun, 6), 0.0f, 36.0f);
      okButton(*this);
      break;
    case 13:
      // The rank mode comes here straight from the final ranking when the level was not cleared.
      // SCREEN_FAIL then makes the OK lead on to the after-match offer.
      JYUNI_KESI();
      SCREEN_PROCESS = SCREEN_FAIL;
      placeShow(document_fail, 0.0f, 36.0f);
      okButton(*this);
      break;
    case 14:
      placeShow(at(osirase_moji, 8), 0.0f, 57.0f);
      yesNo(button_kyun_syoukyo_yes, button_kyun_syoukyo_no);
      break;
    // Kinds without a case, such as 2, 4 and 10, get no text and no button from here.
    default:  // the box alone
      break;
  }
  // The box opens over the screen it interrupts, the records' values, the action buttons and
  // the title's buttons (which stay in the overlay drawn after the canvas) included; the rank
  // mode's panel after them holds texts and buttons of some notices.
  bringToFront(osirase_back, canvas, shownBefore, engine.scene.find("Overlay"),
               engine.scene.find("TitleMenu"));
}

// The answer depends on SCREEN_PROCESS alone, so each notice with an OK needs its own screen value
// and a branch here. On a screen without a branch the press only hides the button. While
// cyudan_flag is set the press is ignored.
void GameController::Click_button_kakunin_dialog() {
  if (cyudan_flag) return;
  // A named local, so it lives until the handler returns, past whichever branch runs.
  const screens::ShowHeldUpdateNotice heldNotice(*this);
  // Hidden before the branches because some of them do not call osirase_kesi, and because a branch
  // may open another notice whose button must stay.
  hide(button_kakunin_dialog);
  // Goes through the short timer, which refuses a second start while one is pending, so a repeated
  // press cannot return to the title twice.
  auto backToTitle = [this] { ontimer_juni_kakunin_click(); };
  if (SCREEN_PROCESS == SCREEN_SYOUKAKU_ENDING) {
    hide(jyu.jansin2);
    placeShow(document_jyudan, 0.0f, 0.0f);
    placeShow(button_firework_tojiru, ok_button_x, ok_button_y);
    placeShow(button_kyun_syoukyo, 545.0f, 279.0f);
  } else if (SCREEN_PROCESS == SCREEN_FAIL) {
    playSound(*this, Sound::Ton);
    // The old box closes first: the next call may open the unlock offer in the same box, and
    // closing afterwards would take that offer away.
    osirase_kesi();
    TITLE_MODORU_CHAR_KOUKOKU();
  } else if (SCREEN_PROCESS == SCREEN_JYUSASIUMASEN_FAIL) {
    // With gold_count at 2 or more the after-match offer comes before the title; with 0 or 1 the
    // title follows directly.
    if (gold_count >= 2) {
      TITLE_MODORU_CHAR_KOUKOKU();
    } else {
      backToTitle();
    }
  } else if (SCREEN_PROCESS == SCREEN_JYUSASIUMASEN_JANSIN0) {
    zenbu_kesi();
    jyu_kind = 101;
    SASIUMASEN_MEMBER_HYOUJI();
  } else if (SCREEN_PROCESS == SCREEN_JYUSASIUMASEN_JANSIN1) {
    zenbu_kesi();
    TITLEN();
  } else if (SCREEN_PROCESS == SCREEN_SASIUMASEN_JYOUKEN) {
    playSound(*this, Sound::KonYes);
    osirase_kesi();
    SASIUMASEN_MEMBER_HYOUJI();
  } else if (SCREEN_PROCESS == SCREEN_GOLDRECOVER) {
    playSound(*this, Sound::KonYes);
    osirase_kesi();
    SCREEN_PROCESS = SCREEN_TITLE;
  } else if (SCREEN_PROCESS == SCREEN_REWARD_MIRU) {
    playSound(*this, Sound::KonYes);
    osirase_kesi();
    backToTitle();
  } else if (SCREEN_PROCESS == SCREEN_OSIRASE0) {
    playSound(*this, Sound::KonYes);
    // The answer switches this notice off in memory and in the store alike, so the choice holds
    // for this run and for later ones.
    rule[RULE_SCORE_NOTICE] = 0;
    saveSetting("rule11", 0);
    osirase_kesi();
    SCREEN_SYUSI_BUTTON_HYOUJI();
    SCREEN_PROCESS = SCREEN_SYUSI;
  } else if (SCREEN_PROCESS == SCREEN_OSIRASE1) {
    playSound(*this, Sound::KonYes);
    rule[RULE_THREE_PLAYER_NOTICE] = 0;
    saveSetting("rule12", 0);
    osirase_kesi();
    // Runs last, after the box is gone, since starting the mode may put up screens of its own.
    modeStartAfterNotice();
  }
}

// Builds the welcome on yaku_back, the backdrop that the result screens use too.
void GameController::youkoso_hyouji() {
  // The list of what is drawn is taken before the first part is shown, because liftOver compares
  // against it at the end. Without a backdrop there is no parent to ask, so null is passed on.
  const auto shownBefore = drawnChildren(yaku_back != nullptr ? yaku_back->parent() : nullptr);
  // The shared backdrop may still carry another screen's colour, so it is set to white before it
  // appears.
  screens::tint(yaku_back, screens::kWhite);
  placeShow(yaku_back, 0.0f, 0.0f);
  placeShow(at(decorate, 0), -570.0f, 290.0f);
  placeShow(at(decorate, 1), 570.0f, 290.0f);
  placeShow(at(decorate, 2), -570.0f, -290.0f);
  placeShow(at(decorate, 3), 570.0f, -290.0f);
  placeShow(document_youkoso0, 0.0f, 241.0f);
  placeShow(document_youkoso1, 0.0f, 124.0f);
  placeShow(document_youkoso2, 0.0f, -37.0f);
  placeShow(tori1, 250.0f, 248.0f);
  placeShow(tori1_r, -250.0f, 248.0f);
  placeShow(at(button_sinki, 0), -160.0f, -255.0f);
  placeShow(at(button_sinki, 1), 160.0f, -255.0f);
  liftOver(yaku_back, shownBefore);  // the welcome draws over its backdrop
}

// Leaves the top-rank screen by calling TITLEN directly instead of the timed return, so this
// closing neither adds to the good results nor asks for a review. The table objects are switched
// on again only after the title is set up.
void GameController::Click_button_firework_tojiru(int /*kind*/) {
  activate(firework_object, false);
  hide(document_jyudan);
  hide(button_firework_tojiru);
  OSIRASE_FIREWORK_KESI();
  TITLEN();
  activate(table_object, true);
  activate(center_object, true);
  activate(center_plate_object, true);
}

// Takes away what notice kind 14 put up, its box, text 8 and both answers, together with the
// button that the top-rank screen adds. Parts added to kind 14 must be hidden here too.
void GameController::OSIRASE_FIREWORK_KESI() {
  hide(button_kyun_syoukyo);
  hide(osirase_back);
  hide(at(osirase_moji, 8));
  hide(button_kyun_syoukyo_yes);
  hide(button_kyun_syoukyo_no);
}

}  // namespace mahjong
