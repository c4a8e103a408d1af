/*
 * Builds the objects the result screens draw into a headless scene, then plays a match there by
 * driving seat 1 and pressing each OK. The constructor creates the objects, hooks the controller's
 * update to the frame callback and starts the match. play and playFor repeat frame until a
 * deadline, the ranking or a failure. Each frame confirms a shown OK before seat 1 moves, and only
 * then advances virtual time. The table-filling helpers give objects the names and indices that
 * lookups and failure messages use.
 */
#include "results/results_fixture.h"

namespace mahjong::testing {

namespace {

platform::GameObject* make(platform::Scene& scene, const std::string& name, bool text = false) {
  platform::GameObject& o = scene.create(name);
  if (text) {
    o.addText().enabled = false;
  } else {
    o.addImage().enabled = false;
  }
  return &o;
}

// Both bounds are inclusive, and entries outside them are left alone: compname gets 0 to 36 and
// 101 to 106, while 37 to 100 keep what they held.
template <class Table>
void fill(platform::Scene& scene, Table& table, const std::string& name, int first, int last) {
  for (int i = first; i <= last; ++i) table[i] = make(scene, name + "_" + std::to_string(i));
}

template <class Rows>
void fillRows(platform::Scene& scene, Rows& rows, const std::string& name, int first, int last,
              int columns) {
  for (int r = first; r <= last; ++r) {
    // Sizes the row before it is indexed; columns is a count, so 10 gives entries 0 to 9.
    rows[r].assign(columns, nullptr);
    for (int c = 0; c < columns; ++c) {
      rows[r][c] = make(scene, name + "_" + std::to_string(r) + "_" + std::to_string(c));
    }
  }
}

}  // namespace

void buildResultScene(platform::Scene& scene, GameController& g) {
  // The scene's size, read before each creation, numbers these names, so they stay distinct as the
  // scene grows.
  for (auto* field : {&g.yaku_back, &g.ryukyoku_back, &g.button_ok, &g.button_kakunin, &g.rule_yaku,
                      &g.kfu, &g.kfan, &g.dtensu, &g.oukan, &g.juni_result, &g.juni_frame_yusyou,
                      &g.yaku_back_yusyou, &g.record_back, &g.button_syoukyo, &g.osirase_back,
                      &g.syoukaku_back, &g.ryukyoku_moji, &g.cume0}) {
    *field = make(scene, "field_" + std::to_string(scene.size()));
  }
  // Replaces the numbered names with fixed ones; frame asks the driver for "button_ok" by name.
  g.yaku_back->setName("yaku_back");
  g.button_ok->setName("button_ok");
  g.button_kakunin->setName("button_kakunin");
  // The OK buttons take touches: they need a size on the canvas.
  g.button_ok->image()->rect = {600, -163, 180, 90};
  g.button_kakunin->image()->rect = {450, -290, 180, 90};
  fill(scene, g.right_button, "right_button", 1, 1);
  fill(scene, g.hourframe, "hourframe", 0, 1);
  fill(scene, g.compname, "compname", 0, 36);
  fill(scene, g.compname, "compname", 101, 106);
  fill(scene, g.model, "model", 1, 36);
  fill(scene, g.model, "model", 101, 106);
  fill(scene, g.kyoku_deco, "kyoku_deco", 0, 1);
  fill(scene, g.kyoku_tonkyoku, "kyoku_tonkyoku", 1, 8);
  fill(scene, g.kyoku_cya, "kyoku_cya", 1, 4);
  fill(scene, g.kyoku_tumoho, "kyoku_tumoho", 0, 1);
  fill(scene, g.mangan_hyouji, "mangan_hyouji", 0, 6);
  fill(scene, g.ryukyoku_n, "ryukyoku_n", 0, 5);
  fill(scene, g.yaku, "yaku", 1, 56);
  fillRows(scene, g.fan_n, "fan_n", 0, 19, 10);
  fillRows(scene, g.fan_n_tens, "fan_n_tens", 0, 19, 10);
  fill(scene, g.dfan, "dfan", 0, 19);
  fillRows(scene, g.dfu_n, "dfu_n", 0, 3, 10);
  fillRows(scene, g.dfan_n, "dfan_n", 0, 3, 10);
  fillRows(scene, g.dtensu_n, "dtensu_n", 0, 6, 10);
  fillRows(scene, g.d_tehai1, "d_tehai1", 0, 37, 5);
  fillRows(scene, g.d_tehai2, "d_tehai2", 0, 37, 5);
  fill(scene, g.d_paise, "d_paise", 0, 10);
  fill(scene, g.d_paise1, "d_paise1", 0, 10);
  fill(scene, g.dorahyouji_text, "dorahyouji_text", 0, 1);
  fillRows(scene, g.kyoku_tehai, "kyoku_tehai", 0, 37, 5);
  fillRows(scene, g.kyoku_furo_tehai, "kyoku_furo_tehai", 0, 38, 5);
  fillRows(scene, g.kyoku_furo_tehai_right, "kyoku_furo_tehai_right", 0, 37, 5);
  fill(scene, g.kyoku_furo_paise, "kyoku_furo_paise", 0, 8);
  fill(scene, g.kyoku_furo_paise1, "kyoku_furo_paise1", 0, 8);
  fill(scene, g.kyoku_frame_back, "kyoku_frame_back", 1, 4);
  fill(scene, g.kyoku_frame_waku, "kyoku_frame_waku", 1, 4);
  // n runs on across both loops: the sixteen six-row tables become digits1 to digits16, the four
  // seven-row ones digits17 to digits20. Twelve columns leave room for the signs at 10 and 11 that
  // shownDigits reads.
  int n = 1;
  for (auto* rows : {&g.zougen1, &g.zougen2, &g.zougen3, &g.zougen4, &g.kensyou1, &g.kensyou2,
                     &g.kensyou3, &g.kensyou4, &g.tensu1, &g.tensu2, &g.tensu3, &g.tensu4, &g.uma1,
                     &g.uma2, &g.uma3, &g.uma4}) {
    fillRows(scene, *rows, "digits" + std::to_string(n++), 0, 5, 12);
  }
  for (auto* rows : {&g.tokuten1, &g.tokuten2, &g.tokuten3, &g.tokuten4}) {
    fillRows(scene, *rows, "digits" + std::to_string(n++), 0, 6, 12);
  }
  fill(scene, g.kyoku_juni_cg, "kyoku_juni_cg", 0, 3);
  fill(scene, g.kyoku_taku_button, "kyoku_taku_button", 0, 1);
  fill(scene, g.juni_frame_back, "juni_frame_back", 1, 4);
  fill(scene, g.juni_frame_waku, "juni_frame_waku", 1, 4);
  fill(scene, g.juni_cg, "juni_cg", 1, 4);
  fill(scene, g.record_option, "record_option", 0, 6);
  fill(scene, g.record_object, "record_object", 0, 3);
  for (int k = 1; k <= 29; ++k)
    g.score_object[k] = make(scene, "text_score" + std::to_string(k), true);
  fill(scene, g.title_button, "title_button", 1, 8);
}

// The callback holds the controller by reference, so the controller must outlive its use by the
// engine.
void runFrameDriver(platform::Platform& engine, GameController& g) {
  engine.frame.setCallback([&g](float) { g.Update(); });
}

// An image decides before a text does. Null, or an object with neither, counts as hidden; a
// parent's state is not looked at.
bool isShown(const platform::GameObject* o) {
  if (o == nullptr) return false;
  if (const platform::Image* im = o->image()) return im->enabled;
  if (const platform::Text* t = o->text()) return t->enabled;
  return false;
}

// Numbers a parent before its children, depth first. Root A with child B, followed by root C,
// gives A 0, B 1, C 2.
std::map<const platform::GameObject*, int> drawOrder(const platform::Scene& scene) {
  std::map<const platform::GameObject*, int> order;
  int next = 0;
  auto walk = [&](auto& self, const platform::GameObject& o) -> void {
    order[&o] = next++;
    for (const platform::GameObject* child : o.children()) self(self, *child);
  };
  for (std::size_t i = 0; i < scene.size(); ++i) {
    // Children are reached through their root; walking them again here would overwrite their place
    // with a later one.
    if (scene.at(i).parent() == nullptr) walk(walk, scene.at(i));
  }
  return order;
}

// The comma expression builds the scene before the driver is constructed on it. This relies on
// world and game being declared ahead of driver.
ResultsMatch::ResultsMatch(std::uint64_t seed, int players)
    : world(seed),
      game(world.game),
      driver((buildResultScene(world.engine.scene, game), world.engine), game) {
  runFrameDriver(world.engine, game);
  game.GAME_JOIN = players == 4;
  game.hito = players;
  game.GAME_MODE = GameController::MODE_JIYUTAIKYOKU;
  game.rule[RULE_LENGTH] = 0;
  game.rule[RULE_SOUND] = 0;
  game.rule[RULE_SPEED] = 0;
  game.Getstrage(game.GAME_JOIN);
  game.ontimer_kakuninclick(0);
}

// button_kakunin counts on the ranking alone, since other screens, such as the records page, show
// it too.
bool ResultsMatch::okShown() const {
  return isShown(game.button_ok) ||
         (game.SCREEN_PROCESS == game.SCREEN_JYUNI && isShown(game.button_kakunin));
}

void ResultsMatch::playSeat1() {
  if (takeWins && (driver.callQuestionOpen() || driver.myTurn()) &&
      driver.isOffered("button_ten5")) {
    // A new message, or the end of his chance to act, finishes this frame's move. If neither
    // happens, he goes on to pass or discard.
    const std::size_t before = driver.messages().size();
    driver.click("button_ten5");
    // A win the rules refuse only shows its reason: then he plays on.
    if (driver.messages().size() != before || !(driver.callQuestionOpen() || driver.myTurn())) {
      return;
    }
  }
  if (driver.callQuestionOpen()) {
    driver.answer(Answer::Pass);
  } else if (driver.myTurn()) {
    if (takeWins) {
      // The tile a computer player would let go, so that the hand gets somewhere.
      const int savedTurn = game.TEBAN_turn;
      game.mQUICK(1);
      game.COMPUTER_JYOUKYOU(1);
      game.THINK_kind = GameController::T_SUTEPAI;
      game.THINK_rule[RULE_STRENGTH] = 5;
      game.COMPUTER_SIKOU_ROUTINE();
      game.TEBAN_turn = savedTurn;
      // Slots count from 1, so 0 means the chosen kind is not in hand. Then, or if that discard is
      // refused, the drawn tile is tried.
      const int slot = driver.slotOf(game.RESULT_SUTEPAI_paikind);
      if (slot != 0 && driver.discard(slot)) return;
    }
    if (driver.discard(driver.drawnSlot())) return;
    // Last resort: the first slot that accepts a discard. If none does, nothing is thrown and the
    // next frame tries again.
    for (int slot = 1; slot <= 14; ++slot) {
      if (driver.discard(slot)) return;
    }
  }
}

// False stops the caller's loop, and failure tells why: it stays empty when the ranking was
// reached and is filled when an OK misbehaved.
bool ResultsMatch::frame(std::string* failure) {
  if (okShown()) {
    // Recorded and reported before the click, while the screen is still up for onConfirm to
    // inspect. The ranking is recorded too, but its button is not pressed.
    steps.push_back({game.SCREEN_PROCESS, world.engine.routines.now()});
    if (onConfirm) onConfirm(game.SCREEN_PROCESS);
    if (game.SCREEN_PROCESS == game.SCREEN_JYUNI) return false;
    if (!driver.click("button_ok")) {
      *failure = "OK refused on screen " + std::to_string(game.SCREEN_PROCESS);
      return false;
    }
    // An OK that stayed up would be confirmed again next frame, adding a second step for the same
    // screen.
    if (isShown(game.button_ok)) {
      *failure = "OK still shown after it acted";
      return false;
    }
  }
  playSeat1();
  world.engine.step(1.0f / 60.0f);
  return true;
}

bool ResultsMatch::play() {
  std::string failure;
  // The limit is virtual seconds, about 1.2 million frames at 60 a second. Running out leaves
  // failure empty, so the final screen check is what makes play return false.
  const double end = world.engine.routines.now() + 20000.0;
  while (world.engine.routines.now() < end) {
    if (!frame(&failure)) break;
  }
  if (!failure.empty()) ADD_FAILURE() << failure;
  return failure.empty() && game.SCREEN_PROCESS == game.SCREEN_JYUNI;
}

void ResultsMatch::playFor(double seconds) {
  std::string failure;
  // Counted from the current time, so successive calls continue the same match; zero seconds plays
  // no frame.
  const double end = world.engine.routines.now() + seconds;
  while (world.engine.routines.now() < end && frame(&failure)) {
  }
  if (!failure.empty()) ADD_FAILURE() << failure;
}

}  // namespace mahjong::testing
