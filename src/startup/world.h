#pragma once

// Helpers of the start-up's 3D steps.

#include "state/game_controller.h"

namespace mahjong::startup {

// Turns an object about the vertical axis through the world origin (a positive angle turns
// clockwise seen from above): its position goes round the axis and its y angle grows.
void turnAboutWorldY(platform::GameObject& object, float degrees);

// Copies of the materials, so that objects given one list do not share them.
MaterialList copyMaterials(const MaterialList& list);
void setMaterials(platform::GameObject* object, const MaterialList& list);
MaterialList materialsOf(const platform::GameObject* object);

}  // namespace mahjong::startup
