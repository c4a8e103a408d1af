// The per-frame operation: a pending camera view change, one overlay fade chosen by the overlay
// flag, and the touch view while the score panel is put aside. A fade that leads into the host
// or the result screens ends in the step start-up put in the fade-end table.

#include "presentation/draw_order.h"
#include "presentation/presentation_internal.h"
#include "presentation/sound_components.h"

namespace mahjong {

using namespace presentation_detail;

namespace {

// Returns null when the sound rule is below 1 or there is no sound object, and the fades test the
// pointer before playing. A fade therefore reaches its end and changes the screen even when it has
// no sound to play.
AudioScript* sound(const GameController& g) {
  if (g.rule[RULE_SOUND] < 1 || g.sound_object == nullptr) return nullptr;
  return g.sound_object->getComponent<AudioScript>();
}

void stopAllMusic() {
  if (AudioScript_bgm::instance != nullptr) AudioScript_bgm::instance->StopButton();
  if (AudioScript_bgm2::instance != nullptr) AudioScript_bgm2::instance->StopButton();
  if (AudioScript_bgm3::instance != nullptr) AudioScript_bgm3::instance->StopButton();
  if (AudioScript_bgm_reach::instance != nullptr) AudioScript_bgm_reach::instance->StopButton();
}

// Reads the shared red, green, blue and alfa fields, so a fade must store its new opacity in alfa
// before it calls this.
platform::Color withAlpha(const GameController& g) {
  return platform::Color{g.red, g.green, g.blue, g.alfa};
}

// The opening card's images of one seat: name plate, portrait, frame and background.
struct SeatCard {
  platform::GameObject* plate;
  platform::GameObject* portrait;
  platform::GameObject* back;
  platform::GameObject* frame;
};

// Seat numbers start at 1. Seat 1 takes plate 0 whatever its character, while its portrait still
// follows the character: with charno 7 it gets compname entry 0 and model entry 7.
SeatCard seatCard(const GameController& g, int seat) {
  const int charno = g.CharDataSetting[static_cast<std::size_t>(seat)].charno;
  return SeatCard{entry(g.compname, seat == 1 ? 0 : charno), entry(g.model, charno),
                  entry(g.kaisi_frame_back, seat), entry(g.kaisi_frame_waku, seat)};
}

template <class F>
void forEachOrdinal(const GameController& g, F f) {
  for (int row = 0; row <= 2; ++row) {
    for (int d = 0; d <= 9; ++d) f(poolObject(g.senme_n, row, d));
  }
  f(g.jyu.senme);
}

// The kind image of a drawn hand by its hand-end code; -1 for a code with no image.
int drawnHandImage(int code) {
  // Codes 3 to 6 map to images 0 to 3, but code 2 maps to image 5, so this is not a plain
  // subtraction. Image 0 is a real result, which is why "no image" has to be -1.
  switch (code) {
    case 2:
      return 5;
    case 3:
      return 0;
    case 4:
      return 1;
    case 5:
      return 2;
    case 6:
      return 3;
    default:
      return -1;
  }
}

// What start-up put in the table for the end of that fade; a step start-up left out is logged
// as the fault it is.
void afterFade(GameController& g, FadeEnd end) {
  // The table starts out filled with null member pointers, so a step that was not set is caught
  // here before it could be called.
  if (const auto step = g.fadeEnds[static_cast<std::size_t>(end)]) {
    (g.*step)();
  } else {
    g.engine.log.error("no step follows the end of fade " +
                       std::to_string(static_cast<std::size_t>(end)));
  }
}

}  // namespace

void GameController::Update() {
  if (VIEW_HENKOU == 1) VIEW_HENKOU_ROUTINE();
  // One flag selects the fade, so at most one runs per frame. Values 3 and 4, and 5 and 6, share a
  // routine that reads the flag again to tell them apart. Each fade sets the flag back to 0 when
  // it ends.
  switch (timer_taikyoku_kaisi_expansion_flag) {
    case 1:
      ontimer_taikyoku_kaisi_expansion();
      break;
    case 2:
      ontimer_kaisi_tonkyoku_expansion();
      break;
    case 3:
    case 4:
      ontimer_yaku_back();
      break;
    case 5:
    case 6:
      ontimer_furen();
      break;
    case 7:
      ontimer_jansin_yaku_back();
      break;
    case 8:
      ontimer_syoukaku_back();
      break;
    case 9:
      ontimer_jansin_syoukaku_back();
      break;
    default:
      break;
  }
  if (SCREEN_PROCESS == SCREEN_SYUSI && SYUSI_KESITA == 1) VIEW_IDOU();
}

void GameController::ontimer_taikyoku_kaisi_expansion() {
  const float dt = engine.frame.lastDelta();
  // The timer is itself the opacity. It falls by 4 per second of frame time, so a start at 1.0
  // would be gone in a quarter of a second at any frame rate.
  timercount_yaku_back -= 4.0f * dt;
  alfa = timercount_yaku_back;
  // The colour is read back from the first letter in each frame, so the fade changes only the
  // opacity. That one colour is then used for all the card's images.
  const platform::Color letter = color2D(entry(taikyoku_kaisi, 1));
  red = letter.r;
  green = letter.g;
  blue = letter.b;
  const int seats = std::min(hito, 4);
  const platform::Color c = withAlpha(*this);
  for (int l = 1; l <= 4; ++l) tint2D(entry(taikyoku_kaisi, l), c);
  for (int seat = 1; seat <= seats; ++seat) {
    const SeatCard card = seatCard(*this, seat);
    for (platform::GameObject* o : {card.plate, card.portrait, card.back, card.frame}) tint2D(o, c);
  }
  forEachOrdinal(*this, [&](platform::GameObject* o) { tint2D(o, c); });
  if (alfa > 0.0f) return;

  // The flag and timer are cleared before afterFade() runs at the bottom. Clearing them after it
  // would cancel a fade that the step had just started.
  timer_taikyoku_kaisi_expansion_flag = 0;
  timercount_yaku_back = 0.0f;
  const platform::Color restored{red, green, blue, 1.0f};
  // Restores full opacity once the object is hidden. The portraits come from the same model array
  // that ontimer_furen() uses, so a faded tint must not stay on them.
  auto finish = [&](platform::GameObject* o) {
    hide2D(o);
    tint2D(o, restored);
  };
  for (int l = 1; l <= 4; ++l) finish(entry(taikyoku_kaisi, l));
  for (int seat = 1; seat <= seats; ++seat) {
    const SeatCard card = seatCard(*this, seat);
    for (platform::GameObject* o : {card.portrait, card.back, card.frame}) finish(o);
    // The plate returns to white, not to the letters' colour like the other card images.
    hide2D(card.plate);
    tint2D(card.plate, kWhite);
  }
  forEachOrdinal(*this, finish);
  afterFade(*this, FadeEnd::OpeningCard);
}

void GameController::ontimer_kaisi_tonkyoku_expansion() {
  platform::GameObject* banner = entry(kaisi_tonkyoku, n_tonkyoku);
  timercount_yaku_back -= 4.0f * engine.frame.lastDelta();
  alfa = timercount_yaku_back;
  if (alfa > 0.0f) {
    tint2D(banner, withAlpha(*this));
    return;
  }
  // The last step can take alfa below zero, so the end state is written with an exact 0. Unlike
  // the opening card, the banner keeps this zero opacity while hidden.
  tint2D(banner, platform::Color{red, green, blue, 0.0f});
  timercount_yaku_back = 0.0f;
  timer_taikyoku_kaisi_expansion_flag = 0;
  hide2D(banner);
}

void GameController::ontimer_yaku_back() {
  const float dt = engine.frame.lastDelta();
  // Flag 4 is the drawn hand's backdrop, with its own timer; flag 3 falls through to the shared
  // yaku backdrop below. Both gain 2.5 per second and stop at alfhagen, so a limit of 0.5, for
  // example, would take 0.2 seconds.
  if (timer_taikyoku_kaisi_expansion_flag == 4) {
    timercount_ryukyoku_back += 2.5f * dt;
    alfa = timercount_ryukyoku_back;
    tint2D(ryukyoku_back, withAlpha(*this));
    if (alfa < alfhagen) return;
    Bgm_jyoukyou = 0;
    bgmon = 0;
    if (rule[RULE_MUSIC] >= 1) stopAllMusic();
    if (AudioScript* s = sound(*this)) s->RYUKYOKU_();
    // A long frame can carry alfa past the limit, so the backdrop is tinted once more with exactly
    // alfhagen.
    tint2D(ryukyoku_back, platform::Color{red, green, blue, alfhagen});
    timer_taikyoku_kaisi_expansion_flag = 0;
    timercount_ryukyoku_back = 0.0f;
    show2D(ryukyoku_moji, 0.0f, 45.0f);
    SCREEN_PROCESS = SCREEN_RYUKYOKU;
    // A hand-end code without a kind image shows no kind image at all.
    const int kindImage = drawnHandImage(JyanTaku != nullptr ? JyanTaku->Message_Ryukyoku : 0);
    // Without a table model the code counts as 0, which has no image. In that case n also keeps
    // its earlier value.
    if (kindImage >= 0) {
      n = kindImage;
      show2D(entry(ryukyoku_n, kindImage), 0.0f, -32.0f);
    }
    show2D(button_ok, ok_button_x, ok_button_y);
    // Runs last, when the texts and the button are up and SCREEN_PROCESS already names the
    // drawn-hand screen, so the step can rely on both.
    afterFade(*this, FadeEnd::DrawnHand);
    return;
  }

  timercount_yaku_back += 2.5f * dt;
  alfa = timercount_yaku_back;
  tint2D(yaku_back, withAlpha(*this));
  if (alfa < alfhagen) return;
  tint2D(yaku_back, platform::Color{red, green, blue, alfhagen});
  timercount_yaku_back = 0.0f;
  timer_taikyoku_kaisi_expansion_flag = 0;
  if (SCREEN_PROCESS == SCREEN_KOUKOKU_INTER0) return;
  // A "PRE" screen value means the backdrop is still fading in. It is advanced before the step is
  // called, so the step already sees the final screen. With any other screen value the fade ends
  // with no step.
  if (SCREEN_PROCESS == SCREEN_JYUNI_PRE) {
    SCREEN_PROCESS = SCREEN_JYUNI;
    afterFade(*this, FadeEnd::FinalRanking);
    return;
  }
  if (SCREEN_PROCESS == SCREEN_YAKU_PRE) {
    SCREEN_PROCESS = SCREEN_YAKU;
    afterFade(*this, FadeEnd::HandResult);
    // These are hidden after the result step, so they end up hidden even if that step showed them.
    hide2D(cume0);
    for (int b = 0; b <= 2; ++b) hide2D(entry(homebar, b));
  }
}

void GameController::ontimer_furen() {
  platform::GameObject* banner = entry(furen, furen_kind);
  platform::GameObject* portrait = entry(model, model_kind);
  const float dt = engine.frame.lastDelta();
  // Flag 5 fades the banner and portrait in and flag 6 fades them out, each with its own timer. At
  // 7.6 per second a full fade takes about 0.13 seconds.
  if (timer_taikyoku_kaisi_expansion_flag == 5) {
    timercount_furen += 7.6f * dt;
    alfa = timercount_furen;
    tint2D(banner, withAlpha(*this));
    tint2D(portrait, withAlpha(*this));
    if (alfa < 1.0f) return;
    tint2D(banner, platform::Color{red, green, blue, 1.0f});
    tint2D(portrait, platform::Color{red, green, blue, 1.0f});
    timer_taikyoku_kaisi_expansion_flag = 0;
    timercount_furen = 0.0f;
    // Kinds from 4 up get the longer time. The value is stored, and the flag cleared, before
    // ontimer_furen_change() is called.
    timespan_furen = furen_kind >= 4 ? 1.6f : 1.4f;
    ontimer_furen_change();
    return;
  }
  timercount_furen_kesi -= 7.6f * dt;
  alfa = timercount_furen_kesi;
  tint2D(banner, withAlpha(*this));
  tint2D(portrait, withAlpha(*this));
  if (alfa > 0.0f) return;
  for (platform::GameObject* o : {banner, portrait}) {
    hide2D(o);
    tint2D(o, platform::Color{red, green, blue, 1.0f});
  }
  timer_taikyoku_kaisi_expansion_flag = 0;
  // The fade-out timer counts down, so it is reset to 1 for the next use, while the fade-in timer
  // is reset to 0. The two kinds are cleared only now because the banner and portrait were looked
  // up from them at the top.
  timercount_furen_kesi = 1.0f;
  furen_kind = 0;
  model_kind = 0;
}

void GameController::ontimer_jansin_yaku_back() {
  timercount_yaku_back -= 0.5f * engine.frame.lastDelta();
  alfa = timercount_yaku_back;
  // At 0.5 per second a fade from 1.0 lasts two seconds. A step that lands below zero is not
  // drawn; the end branch writes the exact 0 instead.
  if (alfa >= 0.0f) tint2D(yaku_back1, platform::Color{1.0f, 1.0f, 1.0f, alfa});
  if (alfa > 0.0f) return;
  if (AudioScript* s = sound(*this)) s->YAKUMAN_();
  hide2D(yaku_back1);
  tint2D(yaku_back1, platform::Color{1.0f, 1.0f, 1.0f, 0.0f});
  timercount_yaku_back = 0.0f;
  timer_taikyoku_kaisi_expansion_flag = 0;
  show2D(button_kakunin_dialog, 0.0f, -239.0f);
}

void GameController::ontimer_jansin_syoukaku_back() {
  timercount_yaku_back -= 0.5f * engine.frame.lastDelta();
  alfa = timercount_yaku_back;
  if (alfa >= 0.0f) tint2D(yaku_back1, platform::Color{1.0f, 1.0f, 1.0f, alfa});
  if (alfa > 0.0f) return;
  if (AudioScript* s = sound(*this)) s->YAKUMAN_();
  activate(firework_object, true);
  // The fireworks burst behind the announcement, not over its letters.
  if (firework_object != nullptr && jyu.jansin2 != nullptr && jyu.jansin2->parent() != nullptr) {
    // A sibling index counts within one parent, so the fireworks must join the announcement's
    // parent before its index can mean a place next to it.
    firework_object->setParent(jyu.jansin2->parent());
    firework_object->setSiblingIndex(jyu.jansin2->siblingIndex());
  }
  hide2D(yaku_back1);
  tint2D(yaku_back1, platform::Color{1.0f, 1.0f, 1.0f, 0.0f});
  timercount_yaku_back = 0.0f;
  timer_taikyoku_kaisi_expansion_flag = 0;
  show2D(button_kakunin_dialog, 0.0f, -239.0f);
}

void GameController::ontimer_syoukaku_back() {
  timercount_syoukaku += engine.frame.lastDelta();
  alfa = timercount_syoukaku;
  tint2D(syoukaku_back, platform::Color{1.0f, 1.0f, 1.0f, alfa});
  if (alfa < 1.0f) return;
  if (AudioScript* s = sound(*this)) s->JYUNI_SOUND1_();
  timercount_syoukaku = 0.0f;
  timer_taikyoku_kaisi_expansion_flag = 0;
  tint2D(syoukaku_back, kWhite);
  // The list has to be taken before the first text is shown. liftOver() moves only what is missing
  // from it, so a text shown earlier would count as part of the table and stay under the backdrop.
  const auto shownBefore =
      drawnChildren(syoukaku_back != nullptr ? syoukaku_back->parent() : nullptr);
  syoukakun = 1;
  SCREEN_PROCESS = SCREEN_SYOUKAKU;
  show2D(syoukaku_moji_omedetou0, 0.0f, 67.0f);
  show2D(syoukaku_moji_omedetou1, 80.0f, -67.0f);
  platform::GameObject* number = entry(kyun, levelkun);
  // Levels 1 to 9 are shown with kyu, and 10 and all other values with dan. Level 10 differs only
  // in where the number stands: x -311 instead of -312, and y -63 instead of -66.
  if (levelkun >= 1 && levelkun <= 9) {
    show2D(number, -308.0f, -63.0f);
    show2D(kyu, -226.0f, -60.0f);
  } else if (levelkun == 10) {
    show2D(number, -311.0f, -63.0f);
    show2D(dan, -221.0f, -64.0f);
  } else {
    show2D(number, -312.0f, -66.0f);
    show2D(dan, -221.0f, -64.0f);
  }
  show2D(button_syoukaku_tojiru, ok_button_x, ok_button_y);
  liftOver(syoukaku_back, shownBefore);  // the texts draw over the promotion backdrop
}

void GameController::VISUAL_BACK_ROUTINE() {
  // A ukind outside 0 to 4 uses the nearest row, so 7 reads row 4 and -1 reads row 0. Only the
  // even entries of nori are written.
  const auto row = static_cast<std::size_t>(std::clamp(ukind, 0, 4));
  nori[0] = fromn0[row];
  nori[2] = fromn1[row];
  nori[4] = fromn2[row];
  nori[6] = fromn3[row];
  VIEW_ROUTINE(1);
  PEN_NO = 1;
  // The deal starts again from slot 1: tehai_haipai_hyoujikun() reads hj as the first slot of the
  // block it draws.
  hj = 1;
  oj = 4;
  PN5 = 1;
  count_haipai = 0;
}

}  // namespace mahjong
