#pragma once

// What a script of player actions sees and touches, the same for the headless runner and the
// page's test hook: the objects it names, the human's hand slots, whether he may discard or is
// offered a call, and one JSON view of the screen.

#include <string>

#include "platform/platform.h"
#include "state/game_controller.h"

namespace mahjong::screens {

// The human may discard now: his own turn, or after his chi or pon.
bool humanMayDiscard(const GameController& game);
// A call on somebody's discard is offered to the human.
bool callOffered(const GameController& game);
// The slot a drawn tile stands in: after the melds' tiles left the row.
int drawnSlot(const GameController& game);

// The object a script names: a field of the controller ("button_decide", "title_button[9]"),
// else the first object of that name in the scene; nullptr when there is none.
platform::GameObject* scriptObject(platform::Scene& scene, const GameController& game,
                                   const std::string& name);
// The name a script gives the object: its controller field's, else its name in the scene.
std::string scriptName(const GameController& game, const platform::GameObject& object);
// The image shown in the human's hand slot 1..14, nullptr when the slot is empty.
platform::GameObject* handSlotObject(const GameController& game, int slot);

// One JSON object of what the player sees now: the clock, the screen ids, the pause flag, the
// human's turn and call offer, the tap style, every enabled image (its place, the middle and size
// of its touch area, whether it takes a touch, whether a backdrop hides it) and text, named as a
// script names them, and the hand slots.
std::string scriptView(const platform::Platform& engine, const GameController& game);
// One object as a script names it: {"found", "touch", "acts", "hidden", "cx", "cy", "cw", "ch",
// "picture"}: its touch area's middle, width and height in canvas units, and its picture's
// [middle x, middle y, width, height]; "hidden" when a backdrop drawn over it (a menu's) hides
// it from the player (platform::TouchArea::hidden).
std::string scriptObjectView(platform::Platform& engine, const GameController& game,
                             const std::string& name);

}  // namespace mahjong::screens
