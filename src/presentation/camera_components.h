#pragma once

// The small components of the table's scene: the fixed-aspect camera and the centre box's
// tint (the camera pivot has a header of its own).

#include "platform/scene/scene.h"
#include "platform/types.h"
#include "presentation/camera_pivot.h"

namespace mahjong {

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
