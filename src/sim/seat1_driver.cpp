/*
 * Plays seat 1 by way of touches on the scene instead of by calls into the game's rules. The
 * constructor fills the scene with the images that touches need and registers the driver as seat
 * 1's decider, so messages for that seat reach the driver and are logged. A gesture on a hand slot
 * first brings the row of tile images into line with the table model, then goes to the platform's
 * input as a press and a release. Time moves only when a caller asks for it, either frame by frame
 * or by jumping from one due routine to the next. The queries read the model, the scene and the
 * message log, which the waits use as their end conditions.
 */
#include "sim/seat1_driver.h"

#include <algorithm>
#include <string>
#include <utility>

#include "client/touch_components.h"
#include "screens/script_view.h"

namespace mahjong::sim {

namespace {

// Image sizes on the canvas, before the objects' scales.
constexpr float kTileWidth = 92.1f;
constexpr float kTileHeight = 128.0f;
constexpr float kButtonWidth = 170.0f;
constexpr float kButtonHeight = 90.0f;

// An object already in the scene comes back as it is: parent and rect count only for a new one,
// whose image starts disabled until the game shows it.
platform::GameObject& ensureImage(platform::Scene& scene, const std::string& name,
                                  platform::GameObject* parent, platform::Rect rect) {
  platform::GameObject* object = scene.find(name);
  if (object == nullptr) {
    object = &scene.create(name, parent);
    object->addImage().rect = rect;
    object->image()->enabled = false;
  }
  return *object;
}

// A field the game has already set keeps its object, so building over a wired scene redirects no
// pointer.
template <class T>
void bindIfEmpty(T*& field, T* value) {
  if (field == nullptr) field = value;
}

const char* answerButton(Answer a) {
  switch (a) {
    case Answer::Chi:
      return "button_ten2";
    case Answer::Pon:
      return "button_ten3";
    case Answer::Kan:
      return "button_ten4";
    case Answer::Win:
      return "button_ten5";
    case Answer::Pass:
      return "cancel_back";
  }
  return "";
}

}  // namespace

// Can run over a partly built scene, since objects are looked up by name first. Scales and raycast
// flags are set again even on objects that were already there.
void buildInputScene(platform::Scene& scene, GameController& g) {
  platform::GameObject* canvas = scene.find("Canvas");
  if (canvas == nullptr) canvas = &scene.create("Canvas");

  // The pass area first: it lies behind the buttons.
  platform::GameObject& pass =
      ensureImage(scene, "cancel_back", canvas, platform::Rect{0.0f, -120.0f, 200.0f, 80.0f});
  pass.localScale = platform::Vec3{6.0f, 5.0f, 1.0f};
  bindIfEmpty(g.cancel_back, &pass);

  // Rows are indexed directly by tile code and copy 1 to 4, hence at least five entries with entry
  // 0 unused. Row 0 gets its size but no images, so looking up code 0 yields null instead of
  // running past the end.
  for (int code = 0; code <= 37; ++code) {
    auto& row = g.tehaikun[code];
    if (row.size() < 5) row.resize(5, nullptr);
    if (code == 0) continue;
    for (int copy = 1; copy <= 4; ++copy) {
      platform::GameObject& tile =
          ensureImage(scene, HandTileTouch::nameFor(code, copy), canvas,
                      platform::Rect{-1000.0f, -1000.0f, kTileWidth, kTileHeight});
      tile.localScale = platform::Vec3{g.tehai_scale, g.tehai_scale, g.tehai_scale};
      bindIfEmpty(row[copy], &tile);
    }
  }
  for (int b = 0; b <= 8; ++b) {
    platform::GameObject& plate =
        ensureImage(scene, "yohaku" + std::to_string(b), canvas,
                    platform::Rect{0.0f, 0.0f, kButtonWidth, kButtonHeight});
    plate.localScale = platform::Vec3{g.yohaku_scale, g.yohaku_scale, g.yohaku_scale};
    plate.image()->raycastTarget = false;  // a backing picture; the button takes the touch
    bindIfEmpty(g.yohaku[b], &plate);
  }
  for (int b = 0; b <= 8; ++b) {
    ensureImage(scene, "button_ten" + std::to_string(b), canvas,
                platform::Rect{0.0f, 0.0f, kButtonWidth, kButtonHeight})
        .addButton();
  }
  bindIfEmpty(g.button_ten1, scene.find("button_ten1"));
  platform::GameObject& back =
      ensureImage(scene, "chitext_back", canvas, platform::Rect{0.0f, 220.0f, 600.0f, 90.0f});
  back.image()->raycastTarget = false;
  bindIfEmpty(g.chitext_back, &back);
  for (int t = 1; t <= 6; ++t) {
    platform::GameObject& text = ensureImage(scene, "chitext (" + std::to_string(t) + ")", canvas,
                                             platform::Rect{0.0f, 220.0f, 560.0f, 70.0f});
    text.image()->raycastTarget = false;
    bindIfEmpty(g.chitext[t], &text);
  }
  // The OK buttons of the result screens (the yaku, drawn-hand and score screens) and of the
  // ranking.
  bindIfEmpty(g.button_ok,
              &ensureImage(scene, "button_ok", canvas,
                           platform::Rect{g.ok_button_x, g.ok_button_y, 180.0f, 90.0f}));
  bindIfEmpty(g.button_kakunin, &ensureImage(scene, "button_kakunin", canvas,
                                             platform::Rect{450.0f, -290.0f, 180.0f, 90.0f}));
  // Comes last, when the images made above are all in the scene.
  placeTouchComponents(scene);
}

// The step function keeps a reference to the platform, which must therefore outlive the driver.
Seat1Driver::Seat1Driver(platform::headless::HeadlessPlatform& e, GameController& g)
    : Seat1Driver(e, g, [&e](float seconds) { e.step(seconds); }) {}

Seat1Driver::Seat1Driver(platform::Platform& e, GameController& g,
                         std::function<void(float)> stepFrame)
    : engine(e), game(g), stepFrame_(std::move(stepFrame)) {
  buildInputScene(engine.scene, game);
  // The game now holds this object's address, so the driver must stay where it is until its
  // destructor takes the address back.
  game.seatDeciders[1] = this;
}

Seat1Driver::~Seat1Driver() {
  // Another driver may have taken the seat since; its registration must survive this one's end.
  if (game.seatDeciders[1] == this) game.seatDeciders[1] = nullptr;
}

// Logs before the base class acts on the message, so the entry holds the values as they stood on
// arrival.
void Seat1Driver::receive(GameController& g, int kind) {
  record(kind);
  SeatDecider::receive(g, kind);
}

// Copies the values so that the log does not depend on the game's message objects later. Only the
// fields belonging to the type are filled; another type, or a null message object, leaves just the
// type and the defaults.
void Seat1Driver::record(int type) {
  HostMessage m;
  m.type = type;
  if (type == MSG_TURN && game.ghomsg != nullptr) {
    m.EP = game.ghomsg->EP;
    m.xm = game.ghomsg->xm;
    m.HO = game.ghomsg->HO;
    m.NK = game.ghomsg->NK;
    m.MO_FF = game.ghomsg->MO_FF;
  } else if (type == MSG_CALL_RESULT && game.gnkclmsg != nullptr) {
    m.furoKind = game.gnkclmsg->Furo_Kind;
    m.caller = game.gnkclmsg->Furo_FFKind;
    m.MO_FF = game.gnkclmsg->MO_FF;
  } else if (type == MSG_HAND_RESULT && game.goumsg != nullptr) {
    m.kyokuKind = game.goumsg->KYOKU_Kind[0];
  }
  messages_.push_back(m);
}

// Rebuilds seat 1's row of tile images from the table model when the two differ. The shown code is
// the kind, plus 5 when the Aka entry is above 0: kind 30 would be shown as 35. An empty slot
// counts as 0.
void Seat1Driver::syncHandRow() {
  auto& g = game;
  const auto& model = *g.JyanTaku;
  if (model.Tehai_Open[1] == 1) return;  // the hand is shown open on the table
  bool same = true;
  for (int s = 1; s <= 14 && same; ++s) {
    const int kind = model.Tehai_Pai_Kind[1][s];
    const int shown = kind >= 1 ? kind + (model.Tehai_Pai_Aka[1][s] > 0 ? 5 : 0) : 0;
    same = g.poin0[s].k == shown;
  }
  // A matching row is left untouched, which keeps a lifted tile lifted. Rebuilding here would drop
  // it back to the row's height between the two taps of a discard.
  if (same) return;

  // Clears the whole old row before placing anything, because a tile that changed slots may need
  // the same image again. The range checks keep an empty or odd entry from indexing outside the
  // image table.
  for (int s = 1; s <= 14; ++s) {
    auto& p = g.poin0[s];
    if (p.k >= 1 && p.k <= 37 && p.u >= 1 && p.u <= 4 && g.tehaikun[p.k][p.u] != nullptr) {
      platform::GameObject* image = g.tehaikun[p.k][p.u];
      image->image()->rect.x = -1000.0f;
      image->image()->rect.y = -1000.0f;
      image->image()->enabled = false;
    }
    p = GameController::POIN{};
  }
  // The copy counts start from zero together with the row; stale marks would make copies look
  // taken.
  auto& inUse = g.JyanTaku->poin0;
  for (auto& row : inUse) std::fill(row.begin(), row.end(), 0);

  const int drawn = drawSlot(g.furokazu[0]);
  for (int s = 1; s <= 14; ++s) {
    const int kind = model.Tehai_Pai_Kind[1][s];
    if (kind < 1) continue;
    const int shown = kind + (model.Tehai_Pai_Aka[1][s] > 0 ? 5 : 0);
    // Takes the lowest free copy, so the third tile with the same shown code uses image 3. A fifth
    // finds none and its slot stays empty.
    int copy = 1;
    while (copy <= 4 && inUse[shown][copy] != 0) ++copy;
    if (copy > 4) continue;
    inUse[shown][copy] = 1;
    // Slot 1 stands at the row's start and slot 3 two scaled tile widths to its right. The drawn
    // tile gets an extra gap on top.
    float x = g.PAI_TE_FRONT_X + static_cast<float>(s - 1) * g.PAI_TE_FRONT_SIZE * g.tehai_scale;
    if (s == drawn && model.Tehai_TumoPai[1] == 1) x += g.mytumo_blank;
    platform::GameObject* image = g.tehaikun[shown][copy];
    image->image()->rect.x = x;
    image->image()->rect.y = g.PAI_TE_FRONT_Y;
    image->image()->enabled = true;
    image->image()->color = model.Tehai_Pai_Dark[s] >= 1
                                ? platform::Color{0.54901963f, 0.54901963f, 0.54901963f, 1.0f}
                                : platform::Color{};
    g.poin0[s] = GameController::POIN{shown, copy, x, g.PAI_TE_FRONT_Y};
  }
}

// Syncs before the lookup, so a touch lands on the tile the model holds in that slot now.
platform::GameObject* Seat1Driver::slotObject(int slot) {
  if (slot < 1 || slot > 14) return nullptr;
  syncHandRow();
  return screens::handSlotObject(game, slot);
}

bool Seat1Driver::press(int slot) {
  platform::GameObject* object = slotObject(slot);
  return object != nullptr && engine.input.pressOn(*object);
}

// Looks the slot up afresh, as the row may have changed since the press.
bool Seat1Driver::release(int slot) {
  platform::GameObject* object = slotObject(slot);
  if (object == nullptr) {
    // Lifted where no tile is: the release still goes to the pressed image.
    engine.input.release(0, platform::Vec2{0.0f, 1000.0f});
    return true;
  }
  return engine.input.releaseOn(*object);
}

// The result tells only whether the press was accepted; the release follows so that the pointer is
// not left held down.
bool Seat1Driver::tapObject(platform::GameObject& object) {
  if (!engine.input.pressOn(object)) return false;
  engine.input.releaseOn(object);
  return true;
}

bool Seat1Driver::tap(int slot) {
  return press(slot) && release(slot);
}

// With tap style 1 a second tap follows on the same slot, but only if a tile is still shown there.
// Reading the slot's entry is within range because the first tap already refused slots outside 1
// to 14.
bool Seat1Driver::discard(int slot) {
  if (!tap(slot)) return false;
  if (game.rule[RULE_TAP_STYLE] == 1 && game.poin0[slot].k != 0) return tap(slot);
  return true;
}

// Matches the model's kind, not the shown code, and takes the lowest slot holding it.
bool Seat1Driver::discardTile(int code) {
  const int slot = slotOf(code);
  return slot != 0 && discard(slot);
}

bool Seat1Driver::click(const std::string& name) {
  platform::GameObject* object = engine.scene.find(name);
  return object != nullptr && tapObject(*object);
}

bool Seat1Driver::resultOkShown() const {
  for (const platform::GameObject* ok : {game.button_ok, game.button_kakunin}) {
    if (ok != nullptr && ok->activeInHierarchy() && ok->image() != nullptr &&
        ok->image()->enabled) {
      return true;
    }
  }
  return false;
}

bool Seat1Driver::noticeOkShown() const {
  const platform::GameObject* ok = game.button_kakunin_dialog;
  return ok != nullptr && ok->activeInHierarchy() && ok->image() != nullptr && ok->image()->enabled;
}

// The check comes first because it also rules out a null button.
bool Seat1Driver::confirmNotice() {
  return noticeOkShown() && tapObject(*game.button_kakunin_dialog);
}

bool Seat1Driver::confirmResult() {
  for (platform::GameObject* ok : {game.button_ok, game.button_kakunin}) {
    if (ok != nullptr && ok->image() != nullptr && ok->image()->enabled) {
      return tapObject(*ok);
    }
  }
  return false;
}

bool Seat1Driver::answer(Answer a) {
  return click(answerButton(a));
}

// Runs whole frames while they fit, then one short frame for the rest: 0.04 s gives two frames and
// about 0.0067 s. The step function must move the routines' clock, or the loop would not end.
void Seat1Driver::advance(double seconds) {
  const double end = engine.routines.now() + seconds;
  constexpr float kFrame = 1.0f / 60.0f;
  while (engine.routines.now() + kFrame <= end + 1e-9) stepFrame_(kFrame);
  const double rest = end - engine.routines.now();
  if (rest > 1e-9) stepFrame_(static_cast<float>(rest));
}

// Tests the condition before moving time, so one that already holds costs nothing. Code paced by
// frames gets a single tick for each jump, however long; use advance where the number of frames
// matters.
bool Seat1Driver::advanceUntil(const std::function<bool()>& done, double maxSeconds) {
  const double end = engine.routines.now() + maxSeconds;
  while (!done()) {
    // Jump to the next routine in one frame rather than ticking through long waits.
    const double next = engine.routines.nextDue();
    // With no routine scheduled there is nothing to jump to, so the wait ends early without using
    // up its time.
    if (next < 0.0) return false;
    // The next routine lies beyond the limit: the clock runs just to the limit and the condition
    // gets a last test.
    if (next > end) {
      advance(end - engine.routines.now());
      return done();
    }
    const double gap = next - engine.routines.now();
    if (gap > 0.0) engine.frame.tick(static_cast<float>(gap));
    engine.routines.runNext();
    engine.input.endFrame();
  }
  return true;
}

bool Seat1Driver::myTurn() const {
  return screens::humanMayDiscard(game);
}

bool Seat1Driver::callQuestionOpen() const {
  return screens::callOffered(game);
}

bool Seat1Driver::waitForTurn(double maxSeconds) {
  return advanceUntil([this] { return myTurn(); }, maxSeconds);
}

bool Seat1Driver::waitForCallQuestion(double maxSeconds) {
  return advanceUntil([this] { return callQuestionOpen(); }, maxSeconds);
}

// Searches the whole log, so a hand result already recorded there ends the wait at once.
bool Seat1Driver::waitForHandEnd(double maxSeconds) {
  return advanceUntil(
      [this] {
        return std::any_of(messages_.begin(), messages_.end(),
                           [](const HostMessage& m) { return m.type == MSG_HAND_RESULT; });
      },
      maxSeconds);
}

// Returns 14 entries with slot 1 at index 0; empty slots keep their place.
std::vector<int> Seat1Driver::hand() const {
  std::vector<int> tiles;
  for (int s = 1; s <= 14; ++s) tiles.push_back(game.JyanTaku->Tehai_Pai_Kind[1][s]);
  return tiles;
}

int Seat1Driver::slotOf(int code) const {
  for (int s = 1; s <= 14; ++s) {
    if (game.JyanTaku->Tehai_Pai_Kind[1][s] == code) return s;
  }
  return 0;
}

int Seat1Driver::drawnSlot() const {
  return screens::drawnSlot(game);
}

bool Seat1Driver::greyed(int slot) const {
  return game.JyanTaku->Tehai_Pai_Dark[slot] >= 1;
}

// Height above the resting row: 0 for a tile at rest and for an empty slot.
float Seat1Driver::rise(int slot) const {
  const auto& p = game.poin0[slot];
  if (p.k < 1 || p.u < 1) return 0.0f;
  return game.tehaikun[p.k][p.u]->image()->rect.y - game.PAI_TE_FRONT_Y;
}

// Lists what would take a touch now, not merely what is drawn, with the pass area last.
std::vector<std::string> Seat1Driver::offered() const {
  std::vector<std::string> names;
  for (int b = 0; b <= 8; ++b) {
    const std::string name = "button_ten" + std::to_string(b);
    const platform::GameObject* object = engine.scene.find(name);
    if (object != nullptr && platform::Input::takesPointer(*object)) names.push_back(name);
  }
  if (game.cancel_back != nullptr && platform::Input::takesPointer(*game.cancel_back)) {
    names.push_back("cancel_back");
  }
  return names;
}

bool Seat1Driver::isOffered(const std::string& name) const {
  const auto names = offered();
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Gives the lowest-numbered enabled text, or 0 when none is shown.
int Seat1Driver::centreText() const {
  for (int t = 1; t <= 6; ++t) {
    const platform::GameObject* text = game.chitext[t];
    if (text != nullptr && text->image() != nullptr && text->image()->enabled) return t;
  }
  return 0;
}

// Seat 1's discards carry one of two event codes, depending on the flag, so both are matched; the
// result keeps the order of arrival.
std::vector<HostMessage> Seat1Driver::ownDiscards() const {
  std::vector<HostMessage> own;
  for (const auto& m : messages_) {
    if (m.type == MSG_TURN && (m.EP == discardEvent(1, false) || m.EP == discardEvent(1, true)))
      own.push_back(m);
  }
  return own;
}

}  // namespace mahjong::sim
