#pragma once

#include "platform/scene/scene.h"
#include "platform/types.h"

namespace mahjong {

// The component on the camera pivot (the object tagged "PivotTag"), which the camera views
// turn and move: only its transform is used, and nothing reads its fields.
class Camera_Pivot : public platform::Behaviour {
 public:
  static constexpr float PixelToUnits = 100.0f;
  static constexpr int BaseScreenWidth = 1600;
  static constexpr int BaseScreenHeight = 900;
  platform::Vec3 roteuler{};
  float fWheel = 0.0f;
  float RotateSpeed = 0.12f;
  float UpDownSpeed = 0.012f;
  float ScaleMin = 0.2f;
  float ScaleMax = 5.0f;
  float backDist = 0.0f;
  platform::Camera* cam = nullptr;
  void Start() {}
  void Update() {}
};

}  // namespace mahjong
