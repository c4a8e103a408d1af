// The title screen, its mode panel and the mode start, the match start once every opponent
// seat is filled, and the automatic free match of the developer switch.

#include "presentation/draw_order.h"
#include "screens/screens_internal.h"

namespace mahjong {

using screens::activate;
using screens::at;
using screens::hide;
using screens::hideRange;
using screens::place;
using screens::placeShow;
using screens::playSound;
using screens::show;
using screens::shown;
using screens::Sound;

void GameController::TITLEN() {
  SCREEN_PROCESS = SCREEN_TITLE;
  SUB_MODE = D_TITLE;
  d_mode = D_TITLE;
  TITLE_DRAW();
  static constexpr float kRowY[4] = {112.0f, -8.0f, -128.0f, -248.0f};
  for (int b = 1; b <= 8; ++b) {
    const float x = b <= 4 ? -470.0f : 470.0f;
    placeShow(at(title_button, b), x, kRowY[(b - 1) % 4]);
  }
  VISUAL_BACK_ROUTINE();
  GOLD_HYOUJI();
  // An update notice that came while another dialog was open waits for the title.
  if (update_notice_pending && !dialogOpen()) OSIRASE(7);
}

void GameController::TITLE_DRAW() {
  for (platform::GameObject* object : {title_back, title_ryu, title_vemolt, title_tojiru}) {
    activate(object, true);
  }
  placeShow(title_back, 0.0f, 0.0f);
  placeShow(title_ryu, -15.0f, -20.0f);
  placeShow(title_vemolt, -10.0f, 263.0f);
  placeShow(nyumon, 490.0f, -337.0f);
  placeShow(title_tojiru, -576.0f, 300.0f);
  // The rules button, bound before the backdrop, draws over it and takes its touches.
  liftPageOver(title_back, {nyumon});
}

namespace {

// Opens the mode panel for a table size; a panel already open keeps its size.
void openModePanel(GameController& g, bool fourPlayers) {
  if (g.TITLE_BUTTON_BACK_HYOUJI) return;
  g.TITLE_BUTTON_BACK_HYOUJI = true;
  playSound(g, Sound::Kon);
  screens::tint(g.title_button_back, {1.0f, 1.0f, 1.0f, 0.9f});
  placeShow(g.title_button_back, 0.0f, -46.0f);
  static constexpr float kModeY[4] = {134.0f, 14.0f, -106.0f, -226.0f};
  for (int b = 9; b <= 12; ++b) placeShow(at(g.title_button, b), 0.0f, kModeY[b - 9]);
  hide(g.nyumon);
  g.GAME_JOIN = fourPlayers;
  g.hito = fourPlayers ? 4 : 3;
}

// True when the three-player notice is still due before the first mode at that table; it is
// then shown and the mode starts from its OK.
bool threePlayerNoticeFirst(GameController& g) {
  if (g.GAME_JOIN || g.rule[RULE_THREE_PLAYER_NOTICE] != 1) return false;
  g.SCREEN_PROCESS = g.SCREEN_OSIRASE1;
  g.OSIRASE(1);
  return true;
}

void startMode(GameController& g, int kind) {
  const int gold = g.checkedGold();
  g.gold_count = 0;
  g.Koukoku_count = 0;
  g.Kyoku_kaisikun = false;
  if (gold <= 0) {
    g.OSIRASE(11);
    return;
  }
  g.GOLD_KESI();
  playSound(g, Sound::MenuButton);
  switch (kind) {
    case 9:
      g.GAME_MODE = GameController::MODE_JIYUTAIKYOKU;
      break;
    case 10:
      g.GAME_MODE = GameController::MODE_DANKYUISEN;
      break;
    case 11:
      g.GAME_MODE = GameController::MODE_SASIUMASEN;
      break;
    default:
      g.GAME_MODE = GameController::MODE_RASUMAESEN;
      break;
  }
  g.Getstrage(g.GAME_JOIN);
  hide(g.title_button_back);
  g.TITLE_BUTTON_BACK_HYOUJI = false;
  if (kind == 9 || kind == 12) hideRange(g.title_button, 9, 12);
  if (kind == 10 && g.checkedRankLevel() == 19) {
    // Every rank is cleared: the ending, without the three-player notice.
    g.zenbu_kesi();
    g.SYOUKAKU_ENDING();
    return;
  }
  if (threePlayerNoticeFirst(g)) return;
  g.modeStartAfterNotice();
}

}  // namespace

void GameController::modeStartAfterNotice() {
  if (GAME_MODE == MODE_SASIUMASEN) {
    TITLE_KESI();
    jyu_senme = 1;
    jyu_kind = 101;
    SASIUMASEN_KAISI();
  } else if (GAME_MODE == MODE_DANKYUISEN) {
    DANKYUISEN_KAISI();
  } else {
    TITLE_KESI();
    SCREEN_PROCESS = SCREEN_MEMBER;
    MEMBER_HYOUJI();
  }
}

void GameController::Click_button_title(int kind) {
  if (shown(osirase_back)) return;
  switch (kind) {
    case 0:
      quitApplication();
      break;
    case 1:
      openModePanel(*this, true);
      break;
    case 2:
      openModePanel(*this, false);
      break;
    case 3:
      Click_button_config(5);
      break;
    case 4:
      Click_button_config(6);
      break;
    case 5:
      Click_button_config(2);
      break;
    case 6:
      Click_button_config(0);
      break;
    case 7:
      Click_button_config(1);
      break;
    case 8:
      hide(title_button_back);
      hideRange(title_button, 1, 12);
      TITLE_BUTTON_BACK_HYOUJI = false;
      playSound(*this, Sound::Kon);
      SCREEN_PROCESS = SCREEN_MEMBER_HENKOU;
      MEMBER_HYOUJI();
      break;
    case 9:
    case 10:
    case 11:
    case 12:
      startMode(*this, kind);
      break;
    default:
      break;
  }
}

void GameController::game_starton() {
  Bgm_jyoukyou = 0;
  bgmon = 0;
  SCREEN_OVER = SCREEN_NORMAL;
  int filled = 0;
  for (int s = 1; s <= hito - 1 && s <= 3; ++s) {
    if (menber[s] >= 1) ++filled;
  }
  if (filled != hito - 1) return;
  // A pause menu opened on the opponent screen closes with it: the match starts unpaused.
  closePauseMenu();
  if (tocyu == 0) playSound(*this, Sound::MenuButton);
  member_kesi(0);
  charno_and_sex_decide();
  ontimer_kakuninclick(0);
}

void GameController::tocyukun() {
  SCREEN_PROCESS = SCREEN_MEMBER;
  GAME_JOIN = true;
  MEMBER_HYOUJI();
  Getstrage(true);
  GAME_MODE = MODE_JIYUTAIKYOKU;
  // Fixed rules for the automatic match, in memory only.
  rule[RULE_LENGTH] = 0;
  rule[RULE_BUST] = 0;
  rule[RULE_STRENGTH] = 4;
  rule[RULE_SHOW_HANDS] = 1;
  rule[RULE_MUSIC] = 0;
  rule[RULE_SOUND] = 1;
  rule[RULE_TAP_STYLE] = 0;
  rule[RULE_SPEED] = 2;
  hito = 4;
  if (tocyu == 1) {
    RANDOM_MEMBER(0);
    RANDOM_MEMBER(1);
  }
}

}  // namespace mahjong
