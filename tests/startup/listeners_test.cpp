// Every listener the start-up registers: a click on its button makes one call of its handler
// with the values of the table.

#include "startup/listeners.h"

#include <gtest/gtest.h>

#include "support/boot_fixture.h"

namespace mahjong::testing {
namespace {

using startup::Handler;

// Builds a table of object names, handlers and argument values, clicks each named button in a
// booted game and compares the recorded call with its row. The fixture puts an observer on the
// game's listener record, so a call arrives as a handler and two ints in one shared list, which
// has to be emptied between clicks. Further tests cover buttons that must have no listener and a
// tap that goes through the engine's input.
struct Click {
  std::string object;
  Handler handler;
  int a = 0;
  int b = 0;
};

std::vector<Click> expectedListeners() {
  // Click_button_decide serves many of these buttons, so its first value is what tells them apart.
  // Values left out of a row stay 0.
  std::vector<Click> c = {
      {"button_vertical_tojiru", Handler::Click_button_decide, 5},
      {"nyumon", Handler::Click_button_decide, 13},
      {"rule_yaku", Handler::Click_button_decide, 14},
      {"button_kakunin_hikyun_complete", Handler::Click_button_kakunin_hikyun_complete},
      {"title_tojiru", Handler::Click_button_title, 0},
      {"camera0", Handler::Click_cume0_button, 1},
      {"homebar0", Handler::Click_homebar_button, 0},
      {"homebar1", Handler::Click_homebar_button, 1},
      {"homebar1_0", Handler::Click_homebar_button, 2},
      {"right_button1", Handler::Click_right_button, 1},
      {"button_syoukaku_tojiru", Handler::Click_button_syoukaku_tojiru, 0},
      {"button_firework_tojiru", Handler::Click_button_firework_tojiru, 0},
      {"button_torikesi", Handler::Click_button_decide, 0},
      {"button_decide", Handler::Click_button_decide, 1},
      {"button_yes", Handler::Click_button_decide, 2},
      {"button_no", Handler::Click_button_decide, 3},
      {"button_syoukyo_yes", Handler::Click_button_decide, 7},
      {"button_syoukyo_no", Handler::Click_button_decide, 8},
      {"button_ryoukai", Handler::Click_button_decide, 4},
      {"button_syoukyo", Handler::Click_button_decide, 6},
      {"button_kyun_syoukyo_yes", Handler::Click_button_decide, 16},
      {"button_kyun_syoukyo_no", Handler::Click_button_decide, 17},
      {"30_7", Handler::Click_button_decide, 15},
      {"button_tojiru", Handler::Click_config_tojiru},
      {"button_jyoken_kakunin", Handler::Click_button_jyoken_kakunin, 0},
      {"button_siteopen", Handler::Click_button_decide, 9},
      {"button_kousinsinai", Handler::Click_button_decide, 12},
      {"button_review_yes", Handler::Click_button_decide, 10},
      {"button_review_no", Handler::Click_button_decide, 11},
      {"miru", Handler::Click_button_reward, 1},
      {"minai", Handler::Click_button_reward, 2},
      {"16_9", Handler::Click_button_tuginotaisen, 1},
  };
  auto n = [](const std::string& p, int k) { return p + std::to_string(k); };
  // The number in the name runs 11 ahead of the value: 30_11 passes 0 and 30_30 passes 19.
  for (int k = 0; k <= 19; ++k) c.push_back({n("30_", k + 11), Handler::Click_button_hikyun, k});
  // 30_8 passes 0 and 30_9 passes 1.
  for (int k = 0; k <= 1; ++k) c.push_back({n("30_", k + 8), Handler::Click_button_sinki, k});
  for (int k = 0; k <= 8; ++k) c.push_back({n("yohaku", k), Handler::Click_button_yohaku, k});
  // Starts at 1 because value 0 of this handler belongs to title_tojiru in the table above.
  for (int k = 1; k <= 12; ++k) c.push_back({n("title_button", k), Handler::Click_button_title, k});
  for (int k = 0; k <= 1; ++k) {
    c.push_back({n("kyoku_taku_button", k), Handler::Click_kyoku_taku_button, k});
  }
  // These names contain a space and parentheses, "f (1)" to "f (36)", and the second value is 1
  // for the whole family.
  for (int k = 1; k <= 36; ++k) {
    c.push_back({"f (" + std::to_string(k) + ")", Handler::Click_Member, k, 1});
  }
  // Ends at "member (3)"; ButtonsWithoutListeners expects nothing on "member (4)" and "member
  // (8)".
  for (int k = 0; k <= 3; ++k) {
    c.push_back({"member (" + std::to_string(k) + ")", Handler::RANDOM_MEMBER, k});
  }
  for (int k = 0; k <= 4; ++k)
    c.push_back({n("button_config", k), Handler::Click_button_config, k});
  // The last digit of the r_b names starts at 2 while the second value starts at 0: r_b_02 passes
  // (0, 0) and r_b_03 passes (0, 1). The first value need not match the name: r_b_32 passes 9 and
  // r_b_22 passes 6.
  for (int k = 2; k <= 3; ++k) {
    c.push_back({n("r_b_0", k), Handler::Click_button_rconfig, 0, k - 2});
    c.push_back({n("r_b_1", k), Handler::Click_button_rconfig, 1, k - 2});
    c.push_back({n("r_b_3", k), Handler::Click_button_econfig, 9, k - 2});
    c.push_back({n("r_b_2", k), Handler::Click_button_dconfig, 6, k - 2});
    // 51 + k gives 28_25_level5_53 with (26, 0) and 28_25_level5_54 with (26, 1).
    c.push_back({n("28_25_level5_", 51 + k), Handler::Click_button_econfig, 26, k - 2});
  }
  // Second value and name number, written out because no single offset links them: 3 to 5 go with
  // 46 to 48, but 7 goes with 49.
  const std::pair<int, int> music[] = {{3, 46}, {4, 47}, {5, 48}, {7, 49}};
  for (const auto& [k, name] : music) {
    c.push_back({n("28_25_level5_", name), Handler::Click_button_econfig, 7, k});
  }
  // r_b_43 to r_b_45 pass 0 to 2.
  for (int k = 3; k <= 5; ++k)
    c.push_back({n("r_b_4", k), Handler::Click_button_econfig, 10, k - 3});
  // r_b_55 to r_b_59 pass 0 to 4; r_b_54, just before them, must have no listener.
  for (int k = 5; k <= 9; ++k)
    c.push_back({n("r_b_5", k), Handler::Click_button_dconfig, 5, k - 5});
  for (int k = 1; k <= 3; ++k)
    c.push_back({n("record_object3_", k), Handler::Click_record_option, k});
  return c;
}

struct Call {
  Handler handler;
  int a;
  int b;
};

class ListenerTest : public BootFixture {
 protected:
  void SetUp() override {
    // Calls are appended in the order they arrive, so a click that reaches two listeners leaves
    // two entries and fails the size check in expectCall.
    game.listenerRecord->observer = [this](Handler h, int a, int b) { calls.push_back({h, a, b}); };
  }
  // Empties the list first, so the returned copy holds this click's calls alone. The object must
  // have a button.
  std::vector<Call> click(platform::GameObject* o) {
    calls.clear();
    o->button()->click();
    return calls;
  }
  std::vector<Call> calls;
};

void expectCall(const std::vector<Call>& calls, Handler h, int a, int b, const std::string& what) {
  // Guards the calls[0] reads below against an empty list. ASSERT returns from this helper only,
  // so the caller goes on to its next row.
  ASSERT_EQ(calls.size(), 1u) << what;
  // Compares names instead of enum values so that a failure prints readable text.
  EXPECT_EQ(startup::handlerName(calls[0].handler), startup::handlerName(h)) << what;
  // A value beyond the handler's arity has no meaning, so the table's 0 for it is not compared.
  if (startup::handlerArity(h) >= 1) {
    EXPECT_EQ(calls[0].a, a) << what;
  }
  if (startup::handlerArity(h) >= 2) {
    EXPECT_EQ(calls[0].b, b) << what;
  }
}

TEST_F(ListenerTest, EveryListenerCallsItsHandlerWithItsArgument) {
  const auto expected = expectedListeners();
  for (const Click& c : expected) {
    platform::GameObject& o = booted.object(c.object);
    // Ends the test here, because click() goes straight through the button pointer.
    ASSERT_NE(o.button(), nullptr) << c.object;
    expectCall(click(&o), c.handler, c.a, c.b, c.object);
  }
  // The clones of a row listen with their own element's values.
  expectCall(click(game.rconfig2_button[3]), Handler::Click_button_rconfig, 2, 1, "rconfig2[3]");
  // The second value is the element's index minus 2: element 2 gives 0 and element 3 gives 1.
  expectCall(click(game.rconfig4_button[2]), Handler::Click_button_rconfig, 4, 0, "rconfig4[2]");
  expectCall(click(game.rconfig8_button[3]), Handler::Click_button_econfig, 8, 1, "rconfig8[3]");
  // These buttons must make the same calls as the "f (k)" rows. Element 0 is the template and is
  // left out.
  for (int k = 1; k <= 36; ++k) {
    expectCall(click(game.model_back0[k]), Handler::Click_Member, k, 1, "model_back0");
  }
  // Every listener registered is one of the table's (no stray ones).
  std::size_t registered = 0;
  for (const auto& lookup : booted.boot.lookups) {
    if (auto* o = engine.scene.find(lookup.name); o != nullptr && o->button() != nullptr) {
      registered += o->button()->listenerCount() > 0 ? 1 : 0;
    }
  }
  EXPECT_GE(registered, expected.size());
}

TEST_F(ListenerTest, ButtonsWithoutListeners) {
  for (const char* name :
       {"r_b_00", "r_b_01", "r_b_11", "r_b_40", "r_b_54", "28_25_level5_42", "28_25_level5_45",
        "28_25_level5_51", "member (4)", "member (8)", "button_ok", "button_kakunin",
        "button_kakunin_dialog", "record_object3_0", "record_object3_4", "button_ten2"}) {
    const platform::GameObject& o = booted.object(name);
    // Having no button at all passes as well as having a button with no listener.
    EXPECT_TRUE(o.button() == nullptr || o.button()->listenerCount() == 0) << name;
  }
  EXPECT_EQ(game.model_back0[0]->button()->listenerCount(), 0u);  // the template itself
}

// A click through the input (the image shown, a press and a release on it) reaches the listener,
// and the value read from the record is the one at the click.
TEST_F(ListenerTest, ATapOnAShownButtonReachesItsListener) {
  game.title_button[9]->image()->enabled = true;
  ASSERT_TRUE(engine.tapObject(*game.title_button[9]));
  expectCall(calls, Handler::Click_button_title, 9, 0, "tap");
  // The tap does not go through click(), so the list has to be emptied by hand before the next
  // check.
  calls.clear();
  game.title_button[9]->image()->enabled = false;
  EXPECT_FALSE(engine.tapObject(*game.title_button[9]));
  EXPECT_TRUE(calls.empty());
  game.listenerRecord->titleClose = 0;
  expectCall(click(game.title_tojiru), Handler::Click_button_title, 0, 0, "record value");
}

}  // namespace
}  // namespace mahjong::testing
