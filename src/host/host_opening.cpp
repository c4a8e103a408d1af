// The match opening and the hand-start sequence: match start, the opening banner, the
// round banner and the hand-start message.

#include "host/host_internal.h"
#include "presentation/draw_order.h"
#include "state/timed_routine.h"

namespace mahjong {

namespace {

// Both tables are indexed by seat number, so entry 0 is only filler. Seat 1 sits at the bottom (0,
// -197), seat 2 on the right (337, 0), seat 3 at the top and seat 4 on the left.
constexpr int kBoxX[5] = {0, 0, 337, 0, -337};
constexpr int kBoxY[5] = {0, -197, 0, 197, 0};

// A null object is ignored, so callers pass the result of a failed lookup straight in. An object
// without an image is still activated but keeps its position.
void placeImage(platform::GameObject* obj, float x, float y) {
  if (!obj) return;
  obj->setActive(true);
  if (platform::Image* img = obj->image()) {
    img->rect.x = x;
    img->rect.y = y;
    img->enabled = true;
  }
}

}  // namespace

// A second start while a step of the sequence still waits is refused: the match is set up
// and the hand started once. The opening banner is only shown, so a second start replaces it.
void GameController::ontimer_kakuninclick(int kind) {
  startTimedRoutine(engine.routines, timer_kakuninclick, timer_kakuninclick_on,
                    RoutineClash::Refuse, 0.3, [this, kind] {
                      // The routine ends its own timer before the work, which goes on to start the
                      // banner's routine.
                      stopTimedRoutine(engine.routines, timer_kakuninclick, timer_kakuninclick_on);
                      SCREEN_PROCESS = SCREEN_JONG;
                      SUB_MODE = D_JONG;
                      pZERO();
                      mZERO();
                      // InitGame has to follow mZERO: mZERO sets MU_FF and Tumo to 0, and InitGame
                      // then gives them the dealer and 1. In the other order those start values
                      // would be lost.
                      InitGame();
                      mKYOKUINIT();
                      mYMYM();
                      mSENTAKU();
                      kyoku_kaisi_prepare();
                      if (center_tonkyoku) center_tonkyoku->setActive(true);
                      if (zan) zan->setActive(true);
                      for (int s = 1; s <= hito; ++s) {
                        if (tnsp[s]) tnsp[s]->setActive(true);
                      }
                      // Kind 0 leads to the ordinary banner; any other value leads to the
                      // challenge banner with its opponent number.
                      if (kind == 0) {
                        ontimer_taikyoku_kaisi();
                      } else {
                        ontimer_sasiumasen_kaisi();
                      }
                    });
}

// The seats' frames, name plates and portraits of the opening banner. The challenge
// series places its own opponents' portraits (101 to 106) by their own scale and offset.
void GameController::hostShowOpeningSeats(bool series) {
  for (int s = 1; s <= hito; ++s) {
    boxy_x[s] = kBoxX[s];
    boxy_y[s] = kBoxY[s];
  }
  for (int k = 1; k <= hito; ++k) {
    const float x = static_cast<float>(boxy_x[k]);
    const float y = static_cast<float>(boxy_y[k]);
    // The opening frame takes the colour of the round frame, with only the alpha replaced by
    // alfhagen. Without both images it keeps its own colour.
    if (kaisi_frame_back[k] && kyoku_frame_back[k] && kaisi_frame_back[k]->image() &&
        kyoku_frame_back[k]->image()) {
      platform::Color c = kyoku_frame_back[k]->image()->color;
      c.a = alfhagen;
      kaisi_frame_back[k]->image()->color = c;
    }
    placeImage(kaisi_frame_waku[k], x, y);
    placeImage(kaisi_frame_back[k], x, y);

    const int charno = CharDataSetting[k].charno;
    // Seat 1 uses plate 0 whatever its character is; the other seats look theirs up by character
    // number. A number outside the list leaves the plate null, and placeImage then skips it.
    platform::GameObject* plate = k == 1 ? compname[0] : nullptr;
    if (k != 1 && charno >= 0 && charno < static_cast<int>(compname.size()))
      plate = compname[charno];
    placeImage(plate, x, y - 98);
    // The plate and the portrait lie on the seat's frame (bound after them).
    drawOver(plate, {kaisi_frame_back[k], kaisi_frame_waku[k]});

    platform::GameObject* portrait =
        charno >= 0 && charno < static_cast<int>(model.size()) ? model[charno] : nullptr;
    // A seat without a portrait still has its frame and plate, which were placed above.
    if (!portrait) continue;
    drawOver(portrait, {kaisi_frame_back[k], kaisi_frame_waku[k]});
    // The tables are indexed by charno - 100. Character 103 gives i = 3: scale 0.58 and offset (0,
    // 25), so at seat 2 the portrait lands on (337, 25). With series false, the same character
    // takes the common scale and the 68 drop below.
    if (series && charno >= 101 && charno <= 106) {
      static constexpr float kScale[7] = {0, 0.76f, 0.93f, 0.58f, 0.71f, 0.77f, 0.86f};
      static constexpr int kDx[7] = {0, 10, 26, 0, 0, -21, -5};
      static constexpr int kDy[7] = {0, 6, 10, 25, 25, 0, 10};
      const int i = charno - 100;
      model_taikyokukaisi_jyu_scale = kScale[i];
      portrait->localScale = platform::Vec3{kScale[i], kScale[i], 1.0f};
      placeImage(portrait, x + kDx[i], y + kDy[i]);
    } else {
      const float sc = model_taikyokukaisi_scale;
      portrait->localScale = platform::Vec3{sc, sc, sc};
      placeImage(portrait, x, y - 68);
    }
  }
}

// Both banners end here. The table record receives the round, honba and sticks before YMDORA runs,
// and YMDORA gets -1 first and then 0, the same order the next-hand routine keeps.
void GameController::hostOpeningCommon() {
  JyanTaku->Situation_Kyoku = TONKYOKU;
  JyanTaku->Situation_Honba = HONBA;
  JyanTaku->Situation_Reachbou = RIICHBOU;
  YMDORA(-1);
  YMDORA(0);
  kaisi_moji1_routine();
  kaisi_moji2_routine();
  kaisi_moji3_routine();
  kaisi_moji4_routine();
  kaisi_moji5_routine();
}

void GameController::ontimer_taikyoku_kaisi() {
  startTimedRoutine(engine.routines, timer_taikyoku_kaisi, timer_taikyoku_kaisi_on,
                    RoutineClash::Replace, 0.2, [this] {
                      stopTimedRoutine(engine.routines, timer_taikyoku_kaisi,
                                       timer_taikyoku_kaisi_on);
                      if (rule[RULE_SOUND] > 0) KYOKU_();
                      hostShowOpeningSeats(false);
                      hostOpeningCommon();
                    });
}

void GameController::ontimer_sasiumasen_kaisi() {
  startTimedRoutine(
      engine.routines, timer_sasiumasen_kaisi, timer_sasiumasen_kaisi_on, RoutineClash::Replace,
      0.2, [this] {
        stopTimedRoutine(engine.routines, timer_sasiumasen_kaisi, timer_sasiumasen_kaisi_on);
        if (rule[RULE_SOUND] > 0) KYOKU_();
        hostShowOpeningSeats(true);
        // A value with no matching image gives null, so that digit is simply not drawn.
        auto digit = [this](int row, int value) -> platform::GameObject* {
          const auto& images = senme_n[row];
          return value >= 0 && static_cast<std::size_t>(value) < images.size() ? images[value]
                                                                               : nullptr;
        };
        // Row 1 holds the tens and row 2 the ones. For 12 the digits 1 and 2 are placed; for 7 the
        // tens place is left out rather than shown as 0.
        if (jyu_senme >= 10) placeImage(digit(1, (jyu_senme / 10) % 10), -469, 285);
        placeImage(digit(2, jyu_senme % 10), -412, 285);
        placeImage(jyu.senme, -302, 285);
        hostOpeningCommon();
      });
}

void GameController::ontimer_kaisi_tonkyoku() {
  startTimedRoutine(engine.routines, timer_kaisi_tonkyoku, timer_kaisi_tonkyoku_on,
                    RoutineClash::Refuse, 0.28, [this] {
                      stopTimedRoutine(engine.routines, timer_kaisi_tonkyoku,
                                       timer_kaisi_tonkyoku_on);
                      // The number must be 1 to 8 to pick a banner and start its limit routine.
                      // Outside that range both are skipped, but the hand still starts through
                      // ontimer_start.
                      if (n_tonkyoku >= 1 && n_tonkyoku <= 8) {
                        if (platform::GameObject* banner = kaisi_tonkyoku[n_tonkyoku]) {
                          // The alpha is set back to full, so the banner shows opaque whatever
                          // value it held before.
                          if (platform::Image* img = banner->image()) img->color.a = 1.0f;
                          placeImage(banner, 0, 210);
                        }
                        ontimer_kaisi_tonkyoku_limit();
                      }
                      ontimer_start();
                    });
}

// The client gets the hand-start message 0.6 seconds after this call, about 0.88 seconds after
// ontimer_kaisi_tonkyoku was called. Refusing a second start while one waits keeps the message
// from being sent twice.
void GameController::ontimer_start() {
  startTimedRoutine(engine.routines, timer_start, timer_start_on, RoutineClash::Refuse, 0.6,
                    [this] {
                      stopTimedRoutine(engine.routines, timer_start, timer_start_on);
                      ClientReceive(MSG_HAND_START);
                    });
}

}  // namespace mahjong
