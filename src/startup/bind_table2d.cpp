// Bindings of the record texts, the action-button backgrounds and the table's 2D elements:
// tile images by display code and copy, face-down placeholders, sticks, centre banners and the
// side panel's buttons.

#include "startup/binder.h"
#include "startup/listeners.h"
#include "state/game_controller.h"

namespace mahjong {

using startup::Handler;
using startup::kNoScale;
using startup::kNotReparented;
using startup::numbered;
using V3 = platform::Vec3;

namespace {

using Rows = std::array<std::vector<platform::GameObject*>, 38>;

// Gives a writable slot for copy c. Copies are numbered from 1 to 4, so a tile row needs at least
// five entries; the index is not checked.
platform::GameObject*& entry(std::vector<platform::GameObject*>& row, int c) {
  return row[static_cast<std::size_t>(c)];
}

// A tile-image family: copy 1 of each display code found by name, copies 2 to 4 its clones.
template <std::size_t N>
void bindTileFamily(startup::Binder& b, std::array<std::vector<platform::GameObject*>, N>& table,
                    const std::string& prefix, int nameOffset, float scale) {
  // nameOffset bridges the gap between display codes and object names. With -1, code 1 takes the
  // name ending in 0 and code 37 the one ending in 36; with 0 the numbers agree.
  for (int t = 1; t <= 37; ++t) {
    entry(table[static_cast<std::size_t>(t)], 1) = b.bind(numbered(prefix, t + nameOffset), scale);
  }
  for (int t = 1; t <= 37; ++t) {
    auto& row = table[static_cast<std::size_t>(t)];
    for (int c = 2; c <= 4; ++c) {
      // Copies are made from copy 1, so the first pass must have filled it. If that lookup failed,
      // copies 2 to 4 are null as well.
      entry(row, c) = b.clone(entry(row, 1));
      b.apply(entry(row, c), scale);
    }
  }
}

// A template found by name (no scale) with its clones 1..last at `scale`.
template <std::size_t N>
void bindClones(startup::Binder& b, std::array<platform::GameObject*, N>& table,
                const std::string& name, int last, float scale) {
  // The 1.0f is ignored because of kNoScale. The template still has its image disabled and is
  // moved under Canvas, and slots 1 to last are cloned from it afterwards. The caller must keep
  // last below N, as the index is unchecked.
  table[0] = b.bind(name, 1.0f, kNoScale);
  for (int k = 1; k <= last; ++k) {
    table[static_cast<std::size_t>(k)] = b.clone(table[0]);
    b.apply(table[static_cast<std::size_t>(k)], scale);
  }
}

}  // namespace

// Uses find() and not bind(), so the text objects keep their parent and scale.
void GameController::BindRecordTexts() {
  for (int k = 1; k <= 29; ++k) {
    score_object[k] = binder->find(numbered("text_score", k), startup::kText);
  }
  for (int k = 1; k <= 29; ++k) {
    // Both checks are needed: find() returns nullptr for a missing object, but still returns an
    // object that lacks the requested text after reporting it.
    if (score_object[k] != nullptr && score_object[k]->text() != nullptr) {
      score_object[k]->text()->enabled = true;
    }
  }
}

// The "button_ten" objects only have their image switched off and are not stored, while
// cancel_back and the nine yohaku backgrounds go through the full binding rule. The click handler
// is registered on the backgrounds, with k telling them apart.
void GameController::BindActionButtons() {
  auto& b = *binder;
  for (int k = 0; k <= 8; ++k) {
    platform::GameObject* button = b.find(numbered("button_ten", k), startup::kImage);
    if (button != nullptr && button->image() != nullptr) button->image()->enabled = false;
  }
  cancel_back = b.bind("cancel_back", V3{6.0f, 5.0f, 1.0f});
  for (int k = 0; k <= 8; ++k) {
    yohaku[k] = b.bind(numbered("yohaku", k), yohaku_scale);
    startup::listen(b, *listenerRecord, yohaku[k], Handler::Click_button_yohaku, k);
  }
}

// Originals are looked up by name and further copies cloned from them, so several blocks depend on
// a table filled earlier in this method. It also binds cume0, which BindTableModel turns later and
// skips if it is still null.
void GameController::BindTable2D() {
  auto& b = *binder;
  auto& L = *listenerRecord;
  for (int t = 1; t <= 37; ++t) {
    for (int c = 1; c <= 4; ++c) {
      // Here all 148 objects (37 codes with 4 copies) are found by name and none is cloned. The
      // names carry code and copy, as in "tehaikun5_2", and boot.cpp reads the same pattern when
      // it attaches HandTileTouch.
      entry(tehaikun[static_cast<std::size_t>(t)], c) =
          b.bind("tehaikun" + std::to_string(t) + "_" + std::to_string(c), tehai_scale);
    }
  }
  bindTileFamily(b, kyoku_tehai, "kyoku_tehai_", -1, tehai_scale);
  for (int k = 0; k <= 2; ++k) {
    // k = 0, 1 and 2 select display codes 10, 20 and 30. The copies come from kyoku_tehai, so this
    // must follow the call that fills it.
    osirase_tehai[k] = b.clone(entry(kyoku_tehai[static_cast<std::size_t>(10 + 10 * k)], 1));
    b.apply(osirase_tehai[k], osirase_tehai_scale);
  }
  bindTileFamily(b, d_tehai1, "u_tehai_", -1, u_tehai_scale);
  for (int t = 1; t <= 37; ++t) {
    for (int c = 1; c <= 4; ++c) {
      auto& slot = entry(d_tehai2[static_cast<std::size_t>(t)], c);
      // Unlike in bindTileFamily, copy 1 is a clone too. All four come from copy 1 of d_tehai1, so
      // this table makes no lookups of its own.
      slot = b.clone(entry(d_tehai1[static_cast<std::size_t>(t)], 1));
      b.apply(slot, u_tehai_scale);
    }
  }
  bindClones(b, d_paise, "u_paise", 10, u_tehai_scale);
  bindClones(b, d_paise1, "u_paise1", 10, u_tehai_scale);
  for (int k = 0; k <= 1; ++k)
    dorahyouji_text[k] = b.bind(numbered("dorahyouji_text", k), yku_scale);
  bindTileFamily(b, furo_tehai, "furo_tehai_", -1, furo_tehai_scale);
  bindTileFamily(b, kyoku_furo_tehai, "kyoku_furo_tehai_", -1, furo_tehai_scale);
  for (int k = 0; k <= 1; ++k) tenbou[k] = b.bind(numbered("tenbou (", k), tenbou_scale);
  for (int k = 1; k <= 6; ++k) chitext[k] = b.bind(numbered("chitext (", k), chitext_scale);
  chitext_back = b.bind("chitext_back", chitext_back_scale);
  // listenRecord receives a pointer to this member instead of a fixed number, so the member gets
  // its value before the registration.
  L.cameraValue = 1;
  cume0 = b.bind("camera0", 1.0f, kNoScale);
  startup::listenRecord(b, L, cume0, Handler::Click_cume0_button,
                        &startup::ListenerRecord::cameraValue);
  // The bars are scaled in x and y only; z stays at 1.
  const V3 bar{homebar_scale, homebar_scale, 1.0f};
  for (int k = 0; k <= 1; ++k) {
    homebar[k] = b.bind(numbered("homebar", k), bar);
    startup::listen(b, L, homebar[k], Handler::Click_homebar_button, k);
  }
  // The third bar has its own object name, stays under its scene parent and reports 2 to the
  // handler shared with bars 0 and 1.
  homebar[2] = b.bind("homebar1_0", bar, kNotReparented);
  startup::listen(b, L, homebar[2], Handler::Click_homebar_button, 2);
  leftwaku = b.bind("left_waku", leftwaku_scale);
  leftwaku_in = b.bind("left_waku_in", leftwaku_scale);
  // Offset 0, because these names already count from 1: code 37 is "dorahyouji (37)".
  bindTileFamily(b, dorahyouji_pai, "dorahyouji (", 0, paise_dorahyouji_scale);
  bindClones(b, paise_dorahyouji, "paise_dorahyouji", 5, paise_dorahyouji_scale);
  bindClones(b, paise_dorahyouji1, "paise_dorahyouji1", 5, paise_dorahyouji_scale);
  bindClones(b, furo_paise, "paise_kan", 8, furo_tehai_scale);
  bindClones(b, furo_paise1, "paise_kan1", 8, furo_tehai_scale);
  bindClones(b, kyoku_furo_paise, "kyoku_furo_paise", 8, furo_tehai_scale);
  bindClones(b, kyoku_furo_paise1, "kyoku_furo_paise1", 8, furo_tehai_scale);
  for (int k = 0; k <= 9; ++k) {
    // Row 0 holds the ten originals and keeps its scene parent. Rows 1 to 4 are cloned from it
    // and, with no departures given to apply(), are placed under Canvas.
    tenbou_n[0][static_cast<std::size_t>(k)] =
        b.bind(numbered("tenbou_n (", k), tenbou_n_scale, kNotReparented);
  }
  for (int j = 1; j <= 4; ++j) {
    for (int k = 0; k <= 9; ++k) {
      auto& slot = tenbou_n[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
      slot = b.clone(tenbou_n[0][static_cast<std::size_t>(k)]);
      b.apply(slot, tenbou_n_scale);
    }
  }
  // Same arrangement as cameraValue: the member is set first, then registered by pointer.
  L.pauseValue = 1;
  right_button[1] = b.bind("right_button1", right_button_scale);
  startup::listenRecord(b, L, right_button[1], Handler::Click_right_button,
                        &startup::ListenerRecord::pauseValue);
  bindTileFamily(b, furo_tehai_right, "furo_tehai_right_", -1, furo_tehai_scale);
  bindTileFamily(b, kyoku_furo_tehai_right, "kyoku_furo_tehai_right_", -1, furo_tehai_scale);
}

}  // namespace mahjong
