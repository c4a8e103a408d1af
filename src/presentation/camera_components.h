#pragma once

// The small components of the table's scene: the camera pivot, the fixed-aspect camera and the
// centre box's tint.

#include "platform/scene/scene.h"
#include "platform/types.h"

namespace mahjong {

// On the camera pivot: only its transform is used; its fields are read by nothing.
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

// On a camera: an orthographic size of 3.2 and a viewport fitted to 960 x 640.
class CameraScript : public platform::Behaviour {
 public:
  static constexpr float PixelToUnits = 100.0f;
  static constexpr int BaseScreenWidth = 960;
  static constexpr int BaseScreenHeight = 640;
  // Wakes with the screen size in pixels.
  void Awake(float screenWidth, float screenHeight);
};

// Tints the centre box (the object "center") once when the scene starts.
class center_script : public platform::Behaviour {
 public:
  platform::GameObject* myCube = nullptr;
  void Start(platform::Scene& scene);
  void Update() {}
};

}  // namespace mahjong
