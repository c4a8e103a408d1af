// Bindings of the settings pages, the score-panel and ranking digits, the banners, notices,
// statistics, rewards, gold and the challenge-series screens.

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

using Row = std::vector<platform::GameObject*>;

// Returns a reference to the stored pointer, so callers can assign through it. The index is not
// checked and a vector does not grow on access, so each row must already have its full length: 12
// entries for the digit tables, 10 for the series digits.
platform::GameObject*& at(Row& row, int k) {
  return row[static_cast<std::size_t>(k)];
}

// One group of four digit tables: row 0 is the twelve "ktensu_n" images, bound again with the
// group's scale; rows 1..last are their clones.
template <std::size_t N>
void bindDigitGroup(startup::Binder& b, std::array<std::array<Row, N>*, 4> tables, int last,
                    float scale) {
  // All four tables ask for the same twelve names in row 0. This loop must finish first, because
  // the rows below are cloned from it.
  for (int d = 0; d <= 11; ++d) {
    for (auto* table : tables) {
      at((*table)[0], d) = b.bind(numbered("ktensu_n", d), scale, kNotReparented);
    }
  }
  // Each clone gets the group's scale itself, so when a later group binds the source images with
  // another scale, the clones made before keep theirs. With last = 6 this makes 6 x 12 x 4 = 288
  // clones.
  for (int r = 1; r <= last; ++r) {
    for (int d = 0; d <= 11; ++d) {
      for (auto* table : tables) {
        auto& slot = at((*table)[static_cast<std::size_t>(r)], d);
        slot = b.clone(at((*table)[0], d));
        b.apply(slot, scale);
      }
    }
  }
}

}  // namespace

// The order of the steps matters: rows that serve as clone sources, such as rconfig1_button and
// senme_n[0], are bound before the rows copied from them, and the scale fields must be set before
// the call.
void GameController::BindPagesAndSeries() {
  auto& b = *binder;
  auto& L = *listenerRecord;
  const float rs = rconfig_scale;
  for (int k = 0; k <= 11; ++k) rconfig[k] = b.bind(numbered("r_", k), rs);

  // An option row of 2n entries: entries n..2n-1 listen and pass k - n.
  auto optionRow = [&](auto& row, int n, auto name, Handler h, int rule) {
    // For a row with n = 2, entries 0 and 1 are only bound, while 2 and 3 listen and pass 0 and 1.
    // The touch walk relies on this when it clicks rconfig9_button[3], which passes 1, the two-tap
    // style.
    for (int k = 0; k < 2 * n; ++k) {
      row[static_cast<std::size_t>(k)] = name(k);
      if (k >= n) startup::listen(b, L, row[static_cast<std::size_t>(k)], h, rule, k - n);
    }
  };
  // The returned lambda keeps its own copy of the prefix and the scale, so it does not depend on
  // the string made for the call.
  auto named = [&](const std::string& prefix) {
    return [&b, prefix, rs](int k) { return b.bind(numbered(prefix, k), rs); };
  };
  // The source row is held by reference and read only when optionRow calls the lambda, so that row
  // must be filled by then.
  auto cloneOf = [&](auto& source) {
    return [&b, &source, rs](int k) {
      platform::GameObject* clone = b.clone(source[static_cast<std::size_t>(k)]);
      b.apply(clone, rs);
      return clone;
    };
  };
  optionRow(rconfig0_button, 2, named("r_b_0"), Handler::Click_button_rconfig, 0);
  optionRow(rconfig1_button, 2, named("r_b_1"), Handler::Click_button_rconfig, 1);
  // Rows 2, 3, 4 and 8 are copies of row 1 and must come after it. Only the rule number and, for
  // row 8, the handler tell their touches apart.
  optionRow(rconfig2_button, 2, cloneOf(rconfig1_button), Handler::Click_button_rconfig, 2);
  optionRow(rconfig3_button, 2, cloneOf(rconfig1_button), Handler::Click_button_rconfig, 3);
  optionRow(rconfig4_button, 2, cloneOf(rconfig1_button), Handler::Click_button_rconfig, 4);
  // The music row: entries 3, 4, 5 and 7 listen and pass their own index.
  static constexpr int kMusic[8] = {42, 43, 44, 46, 47, 48, 45, 49};
  // The name numbers are out of order, so a table maps them: slot 6 takes 45 and slot 7 takes 49.
  // Unlike in the option rows, the index is passed unreduced, so the handler sees 3, 4, 5 or 7.
  for (int k = 0; k <= 7; ++k) {
    rconfig100_button[k] = b.bind(numbered("28_25_level5_", kMusic[k]), rs);
    if (k == 3 || k == 4 || k == 5 || k == 7) {
      startup::listen(b, L, rconfig100_button[k], Handler::Click_button_econfig, 7, k);
    }
  }
  // Entries 0 to 3 take numbers 51 to 54; the last two listen and pass 0 and 1.
  optionRow(
      rconfig101_button, 2, [&](int k) { return b.bind(numbered("28_25_level5_", 51 + k), rs); },
      Handler::Click_button_econfig, 26);
  optionRow(rconfig8_button, 2, cloneOf(rconfig1_button), Handler::Click_button_econfig, 8);
  optionRow(rconfig9_button, 2, named("r_b_3"), Handler::Click_button_econfig, 9);
  // With three choices the row has six entries, and entries 3 to 5 pass 0 to 2. The five-choice
  // row below has ten, and entries 5 to 9 pass 0 to 4.
  optionRow(rconfig10_button, 3, named("r_b_4"), Handler::Click_button_econfig, 10);
  optionRow(rconfig5_button, 5, named("r_b_5"), Handler::Click_button_dconfig, 5);
  optionRow(rconfig6_button, 2, named("r_b_2"), Handler::Click_button_dconfig, 6);
  r_back = b.bind("r_back", r_back_scale);

  // The template number is the row count including source row 0, so it must be at least one more
  // than the last row passed: 7 with 6, 6 with 5.
  bindDigitGroup<7>(b, {&tokuten1, &tokuten2, &tokuten3, &tokuten4}, 6, juni_ten_scale);
  bindDigitGroup<6>(b, {&uma1, &uma2, &uma3, &uma4}, 5, juni_ten_scale);
  bindDigitGroup<6>(b, {&tensu1, &tensu2, &tensu3, &tensu4}, 5, kyoku_zougen_scale);
  bindDigitGroup<6>(b, {&zougen1, &zougen2, &zougen3, &zougen4}, 5, kyoku_zougen_scale);
  bindDigitGroup<6>(b, {&kensyou1, &kensyou2, &kensyou3, &kensyou4}, 5, kyoku_zougen_scale);

  for (int k = 0; k <= 5; ++k) furen[k] = b.bind(numbered("furen (", k), furen_scale);
  for (int k = 1; k <= 8; ++k) {
    kaisi_tonkyoku[k] = b.bind(numbered("tonkyoku", k), kaisi_tonkyoku_scale);
  }
  osirase_back = b.bind("osirase_back", osirase_back_scale);
  for (int k = 0; k <= 8; ++k) osirase_moji[k] = b.bind(numbered("osirase_moji", k), osirase_scale);
  for (int k = 0; k <= 3; ++k) {
    osirase_finger[k] = b.bind(numbered("osirase_finger", k), osirase_finger_scale);
  }
  record_back = b.bind("record_back", 2.6f);
  for (int k = 0; k <= 2; ++k)
    record_object[k] = b.bind(numbered("record_object", k), record_object_scale);
  // The fourth slot has a name outside the numbered run, so it is bound apart from the loop.
  record_object[3] = b.bind("record_object_hide", record_object_scale);
  // Slot 0 has a scale of its own, and only slots 1 to 3 react to a touch.
  for (int k = 0; k <= 6; ++k) {
    record_option[k] =
        b.bind(numbered("record_object3_", k), k == 0 ? record_object0_scale : record_object_scale);
    if (k >= 1 && k <= 3) startup::listen(b, L, record_option[k], Handler::Click_record_option, k);
  }
  // Both reward buttons share one handler; the 1 or 2 passed tells which was pressed.
  button_miru = b.bind("miru", button_miru_scale);
  startup::listen(b, L, button_miru, Handler::Click_button_reward, 1);
  button_minai = b.bind("minai", button_miru_scale);
  startup::listen(b, L, button_minai, Handler::Click_button_reward, 2);
  for (int k = 1; k <= 3; ++k) docun[k] = b.bind(numbered("docun", k), docun_scale);
  premium[0] = b.bind("premium", 1.0f, kNoScale);
  for (int k = 1; k <= 18; ++k) {
    premium[k] = b.clone(premium[0]);
    b.apply(premium[k], premium_scale);
  }
  const V3 gold{gold_moji_scale, gold_moji_scale, 1.0f};
  gold_moji = b.bind("gold_moji", gold);
  for (int k = 0; k <= 6; ++k) gold_n[k] = b.bind(numbered("gold_", k), gold);
  // Slots 4 to 7 are drawn at 0.86 of docun_scale with z kept at 1, while slots 1 to 3 above take
  // the full scale.
  const V3 doc{0.86f * docun_scale, 0.86f * docun_scale, 1.0f};
  for (int k = 4; k <= 7; ++k) docun[k] = b.bind(numbered("docun", k), doc);
  gold_towa = b.bind("gold_towa", gold);

  // The challenge series.
  const V3 js{jyu_scale, jyu_scale, 1.0f};
  // Pairs a scene name with a pointer to a JYU member, so that one loop can fill the differently
  // named fields of jyu.
  struct Part {
    const char* name;
    platform::GameObject* JYU::*field;
  };
  const Part parts[] = {
      {"25_0", &JYU::syouri},          {"25_1", &JYU::win},           {"26_0", &JYU::frame},
      {"16_10", &JYU::framy_back},     {"26_1", &JYU::frame2},        {"26_2", &JYU::jyouken},
      {"26_3", &JYU::taikyokukekka},   {"26_4", &JYU::lose},          {"26_5", &JYU::haiboku},
      {"26_17", &JYU::konkainokiroku}, {"26_18", &JYU::syou},         {"26_18_1", &JYU::saikou},
      {"26_19", &JYU::sinkiroku},      {"26_20", &JYU::saikoukiroku}, {"26_21", &JYU::yonma},
      {"26_22", &JYU::sanma},
  };
  for (const Part& p : parts) {
    // The jyouken image is the one entry in the table with a scale of its own.
    const bool conditions = p.field == &JYU::jyouken;
    jyu.*p.field = b.bind(p.name, conditions ? V3{jyu_jyouken_scale, jyu_jyouken_scale, 1.0f} : js);
  }
  // Slots 101 to 106 lie above the 1 to 36 used by the opponent selection in the same array. The
  // names count from 1, so slot 101 takes number 1; compname below keeps 101 to 106 in its names.
  for (int k = 101; k <= 106; ++k) {
    model[k] = b.bind(numbered("jyu", k - 100), V3{jyu_model_scale, jyu_model_scale, 1.0f});
  }
  for (int k = 101; k <= 106; ++k) compname[k] = b.bind(numbered("n (", k), 1.0f, kNoScale);
  jyu.senme = b.bind("26_6", V3{1.1f, 1.1f, 1.0f});
  button_tuginotaisen = b.bind("16_9", button_kakunin_scale);
  startup::listen(b, L, button_tuginotaisen, Handler::Click_button_tuginotaisen, 1);
  const char* decorations[] = {"20_21", "20_13", "20_14", "20_15"};
  for (int k = 0; k <= 3; ++k) decorate[k] = b.bind(decorations[k], js);
  // Digit d is image number d + 7, so 0 is 7 and 9 is 16. This row is the clone source for the
  // three tables below.
  for (int d = 0; d <= 9; ++d) at(senme_n[0], d) = b.bind(numbered("26_", d + 7), 1.0f);
  const V3 ks{konkaino_kiroku_scale, konkaino_kiroku_scale, 1.0f};
  for (int r = 1; r <= 2; ++r) {
    for (int d = 0; d <= 9; ++d) {
      auto& s = at(senme_n[static_cast<std::size_t>(r)], d);
      s = b.clone(at(senme_n[0], d));
      b.apply(s, 1.0f);
    }
  }
  // Both record tables copy the digits of senme_n row 0 and then take their own scale. Only rows 1
  // and 2 are filled here.
  for (int r = 1; r <= 2; ++r) {
    for (int d = 0; d <= 9; ++d) {
      auto& k1 = at(kiroku_n[static_cast<std::size_t>(r)], d);
      k1 = b.clone(at(senme_n[0], d));
      b.apply(k1, ks);
      auto& k2 = at(saikoukiroku_n[static_cast<std::size_t>(r)], d);
      k2 = b.clone(at(senme_n[0], d));
      b.apply(k2, ks);
    }
  }
  const V3 jn{jyu_jansin_scale, jyu_jansin_scale, 1.0f};
  jyu.jansin0 = b.bind("27_0", jn);
  jyu.jansin1 = b.bind("27_1", jn);
  jyu.jansin2 = b.bind("27_2", jn);
}

}  // namespace mahjong
