#pragma once

// The seat-1 driver: plays the human's seat through the real input path (pointer events on
// the hand-tile images and the buttons, routed to their touch components) on a headless game,
// advances the virtual clock, and reads what the human would see and what the host sent.

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "state/game_controller.h"
#include "state/messages.h"
#include "state/seat_decider.h"
#include "state/table_model.h"

namespace mahjong::sim {

// Creates the 2D objects the human's input needs, as the scene holds them: "Canvas", the hand
// tiles "tehaikun<N>_<M>", the action buttons "button_ten0".."button_ten8", the plates
// "yohaku0".."yohaku8", the pass area "cancel_back", the centre texts "chitext (1)".."(6)" and
// "chitext_back", the result screens' OK buttons "button_ok" and "button_kakunin"; binds them to
// the controller's fields where they are still empty, and places the touch components on them.
// Objects that already exist are reused.
void buildInputScene(platform::Scene& scene, GameController& game);

// One message the host handed to the client, as the client received it.
struct HostMessage {
  int type = 0;      // 1 hand start, 2 turn notice, 4 call result, 5 hand result
  int EP = EP_NONE;  // turn notice: event code
  int xm = 0;        // turn notice: slot of the discard
  int HO = 0;        // turn notice: the discarded tile
  int NK = 0;        // turn notice: somebody may call
  int MO_FF = 0;
  int furoKind = 0;   // call result: the meld made
  int caller = 0;     // call result: the caller's seat index
  int kyokuKind = 0;  // hand result: the hand-end code
};

// The human's answers to an offer.
enum class Answer { Chi, Pon, Kan, Win, Pass };

class Seat1Driver : public SeatDecider {
 public:
  // Becomes seat 1's decider, to record the host's messages before the client handles them;
  // builds the input scene.
  Seat1Driver(platform::headless::HeadlessPlatform& engine, GameController& game);
  // The same on any platform; `stepFrame` runs one frame of the given length there (events,
  // the frame callback, routines, the main-thread queue, the end of the touch frame).
  Seat1Driver(platform::Platform& engine, GameController& game,
              std::function<void(float)> stepFrame);
  ~Seat1Driver() override;
  Seat1Driver(const Seat1Driver&) = delete;
  Seat1Driver& operator=(const Seat1Driver&) = delete;

  // ---- input ----
  // A press or the release of the press on the image in hand slot s (1..14). False when the
  // slot shows no image or the image takes no input.
  bool press(int slot);
  bool release(int slot);
  // One tap (press and release) on slot s.
  bool tap(int slot);
  // A discard gesture in the current tap style: one tap, or two taps in the two-tap style.
  bool discard(int slot);
  // The same for the first slot holding the tile code (a red five by its plain code).
  bool discardTile(int code);
  // A click on the object of that name, refused (false) as the engine would refuse it: no
  // such object, inactive, or its image disabled.
  bool click(const std::string& name);
  // A press and a release on the object, as a finger on its image would give; false when it
  // takes no pointer input (inactive or its image disabled).
  bool tapObject(platform::GameObject& object);
  // Whether a result screen's OK (the yaku, drawn-hand and score screens' or the ranking's) is
  // shown, and a press on it, through its touch component.
  bool resultOkShown() const;
  bool confirmResult();
  // The same for the OK of a notice or dialog.
  bool noticeOkShown() const;
  bool confirmNotice();
  // Answers the offer with the button of that answer.
  bool answer(Answer a);

  // ---- clock ----
  // Advances the clock by frames of 1/60 s, running routines and frames.
  void advance(double seconds);
  // Advances until done() holds, at most maxSeconds; true when it held.
  bool advanceUntil(const std::function<bool()>& done, double maxSeconds = 120.0);
  // Until the human may discard (his own turn or after his chi or pon).
  bool waitForTurn(double maxSeconds = 120.0);
  // Until a call question is open for the human.
  bool waitForCallQuestion(double maxSeconds = 120.0);
  // Until the hand result has reached the client.
  bool waitForHandEnd(double maxSeconds = 300.0);

  // ---- reading ----
  bool myTurn() const;
  bool callQuestionOpen() const;
  // Tile codes of the human's slots 1..14 (0 for empty slots).
  std::vector<int> hand() const;
  // The first slot 1..14 holding the tile code, 0 when none.
  int slotOf(int code) const;
  int drawnSlot() const;
  bool greyed(int slot) const;
  // The y of the image in slot s relative to the hand row (0 at rest).
  float rise(int slot) const;
  // The action buttons and the pass area shown now ("button_ten2", "cancel_back", ...).
  std::vector<std::string> offered() const;
  bool isOffered(const std::string& name) const;
  // The centre text shown (1..6), 0 when none.
  int centreText() const;
  const std::vector<HostMessage>& messages() const { return messages_; }
  // The turn notices of the human's own discards (event codes 11 and 12).
  std::vector<HostMessage> ownDiscards() const;
  void clearMessages() { messages_.clear(); }

  // Lays the human's hand row out from the table model the way the hand drawer does (slot s
  // at PAI_TE_FRONT_X + (s - 1) x size, the drawn tile set apart, images by display code and
  // lowest free copy), when what is shown differs from the table model. The driver calls it
  // before every touch; it stands in while the table presentation leaves the row undrawn.
  void syncHandRow();

  // Records the message, then hands it to the client.
  void receive(GameController& game, int kind) override;

  platform::Platform& engine;
  GameController& game;

 private:
  std::function<void(float)> stepFrame_;
  void record(int type);
  platform::GameObject* slotObject(int slot);

  std::vector<HostMessage> messages_;
};

}  // namespace mahjong::sim
