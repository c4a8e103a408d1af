#pragma once

#include "platform/scene/scene.h"

namespace mahjong {

// The component on the camera pivot (the object tagged "PivotTag"), which the camera views
// turn and move.
class Camera_Pivot : public platform::Behaviour {};

}  // namespace mahjong
