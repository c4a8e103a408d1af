// Camera views: the presets, the animated switch of the camera button, the touch view while the
// score panel is put aside, the home-bar layout and the background camera.

#include <cmath>

#include "presentation/camera_components.h"
#include "presentation/presentation_internal.h"

namespace mahjong {

using namespace presentation_detail;

namespace {

// Prefers the object that carries the camerapivot component and falls back to CameraPivotObject.
// The result can still be null, so each caller checks it before touching the transform.
platform::GameObject* pivotObject(const GameController& g) {
  if (g.camerapivot != nullptr && g.camerapivot->gameObject() != nullptr) {
    return g.camerapivot->gameObject();
  }
  return g.CameraPivotObject;
}

platform::Vec3 scaled(platform::Vec3 v, float f) {
  return platform::Vec3{v.x * f, v.y * f, v.z * f};
}

// The common part of applying a view: pitch, camera offset and the pivot's scale factor.
void applyView(GameController& g, float pitch, float y, float z, float factor) {
  // The pitch and the camera offset are set even without a pivot; only the turn and the scale need
  // one.
  g.from_angle = pitch;
  if (g.mainCamera != nullptr) g.mainCamera->localPosition = platform::Vec3{0.0f, y, z};
  platform::GameObject* pivot = pivotObject(g);
  if (pivot == nullptr) return;
  pivot->localEulerAngles = platform::Vec3{pitch, 0.0f, 0.0f};
  g.roteuler = pivot->localEulerAngles;
  // Multiplies whatever scale the pivot has now, so restoreScale has to run first. Without it the
  // factors would pile up: 0.9 applied twice gives 0.81.
  pivot->localScale = scaled(pivot->localScale, factor);
}

// Puts the pivot back to the scale saved when the first view was applied; a pivot whose scale
// was never saved keeps its own (it would otherwise shrink to nothing).
void restoreScale(GameController& g, platform::GameObject* pivot) {
  if (pivot == nullptr) return;
  // An all-zero motoScale means that nothing was saved yet; the pivot's present scale then becomes
  // the base.
  if (g.motoScale == platform::Vec3{}) g.motoScale = pivot->localScale;
  pivot->localScale = g.motoScale;
}

// The first drag or pinch of the touch view shows the human's hand as standing 3D tiles.
void firstUse(GameController& g) {
  // idoun leaves 0 on the first use, so later drags and pinches return here until something sets
  // it back to 0.
  if (g.idoun != 0 || g.SYUSI_KESITA != 1) return;
  if (g.CharAct_OpenChar[1] == 0) {
    g.idoun = 1;
    g.tehai_hyoujikun(7);
    g.big_tehai_kesi();
  } else {
    // With CharAct_OpenChar[1] set, the use is only marked, as 2, and the hand's display is left
    // as it is.
    g.idoun = 2;
  }
}

float distance(platform::Vec2 a, platform::Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

// Fills the preset tables, one column per ukind 0 to 4: pitch, camera y, camera z and pivot scale
// factor. The values depend on homebar_kind, which changes rows 0 and 3 and PAI_TE_FRONT_Y, so
// this must run again whenever homebar_kind changes.
void GameController::fromn_routine() {
  const bool bar = homebar_kind == 1;
  fromn0 = {82.6f, 72.0f, 64.65f, 57.8f, 41.0f};
  fromn1 = {bar ? -0.67f : -0.48f, -0.44f, -0.355f, bar ? -0.53f : -0.24f, 2.3f};
  fromn2 = {-27.0f, -25.8f, -25.55f, -25.3f, -30.0f};
  fromn3 = {bar ? 1.026f : 0.996f, 1.0f, 0.95f, bar ? 0.949f : 0.9f, 1.0f};
  PAI_TE_FRONT_Y = bar ? -308.7f : -332.7f;
}

// 0 puts the preset row in place at once and saves the pivot's base scale; 1 applies the running
// values in nori on top of that base; any other value moves the camera and from_angle but leaves
// the pivot alone.
void GameController::VIEW_ROUTINE(int which) {
  platform::GameObject* pivot = pivotObject(*this);
  if (which == 0) {
    const auto row = static_cast<std::size_t>(std::clamp(ukind, 0, 4));
    from_angle = fromn0[row];
    if (mainCamera != nullptr)
      mainCamera->localPosition = platform::Vec3{0.0f, fromn1[row], fromn2[row]};
    if (pivot != nullptr) {
      pivot->localEulerAngles = platform::Vec3{fromn0[row], 0.0f, 0.0f};
      roteuler = pivot->localEulerAngles;
      // The scale is saved before the row's factor goes on, so this branch expects an unscaled
      // pivot. A pivot that already carries a factor would have it saved as part of the base.
      motoScale = pivot->localScale;
      motoScale_x = motoScale.x;
      motoScale_y = motoScale.y;
      motoScale_z = motoScale.z;
      pivot->localScale = scaled(motoScale, fromn3[row]);
    }
    return;
  }
  if (which == 1) {
    restoreScale(*this, pivot);
    applyView(*this, nori[0], nori[2], nori[4], nori[6]);
    return;
  }
  from_angle = nori[0];
  if (mainCamera != nullptr) mainCamera->localPosition = platform::Vec3{0.0f, nori[2], nori[4]};
}

void GameController::Click_cume0_button(int /*k*/) {
  // A press during a running switch is dropped; VIEW_HENKOU_ROUTINE clears VIEW_HENKOU when the
  // switch ends.
  if (VIEW_HENKOU == 1 || cyudan_flag) return;
  VIEW_HENKOU = 1;
  const int old = std::clamp(ukind, 0, 4);
  int next = 3;
  int from = 0;
  float iconTurn = -75.0f;
  // Rows 3 and 4 go back to 0 and 1 with the pitch growing (ukind_back 0); rows 0 to 2 all go to 3
  // with the pitch falling (ukind_back 1), starting from row 0's values.
  if (old >= 3) {
    next = old - 3;
    from = old;
    ukind_back = 0;
    iconTurn = next == 0 ? 75.0f : 0.0f;
  } else {
    ukind_back = 1;
  }
  const auto o = static_cast<std::size_t>(from);
  // Growing towards the new row, or shrinking from row 0 by the steps (row 0 - row 3) / 10.
  const auto to = static_cast<std::size_t>(ukind_back == 0 ? next : 3);
  // nori holds pairs of current value and step: pitch, y, z and scale factor. From row 3 to row 0
  // the pitch step is (82.6 - 57.8) / 10 = 2.48.
  nori[0] = fromn0[o];
  nori[1] = (fromn0[to] - fromn0[o]) / 10.0f;
  nori[2] = fromn1[o];
  nori[3] = (fromn1[to] - fromn1[o]) / 10.0f;
  nori[4] = fromn2[o];
  nori[5] = (fromn2[to] - fromn2[o]) / 10.0f;
  nori[6] = fromn3[o];
  nori[7] = (fromn3[to] - fromn3[o]) / 10.0f;
  // VIEW_HENKOU_ROUTINE subtracts the steps in this direction, so they are stored negated: from
  // row 0 to row 3 the pitch step -2.48 becomes 2.48.
  if (ukind_back == 1) {
    for (int s = 1; s <= 7; s += 2)
      nori[static_cast<std::size_t>(s)] = -nori[static_cast<std::size_t>(s)];
  }
  if (cume0 != nullptr && iconTurn != 0.0f) {
    cume0->localEulerAngles.z = degrees360(cume0->localEulerAngles.z + iconTurn);
  }
  // The target row is stored before the movement starts, because VIEW_HENKOU_ROUTINE reads ukind
  // to know where to stop.
  ukind = next;
  engine.store().set("ukind", ukind);
  engine.store().save();
}

// One step of the switch that Click_cume0_button prepared, about ten in all. The pitch alone
// decides the end; the other values follow it.
void GameController::VIEW_HENKOU_ROUTINE() {
  const auto row = static_cast<std::size_t>(std::clamp(ukind, 0, 4));
  bool ends = false;
  if (ukind_back == 0) {
    nori[0] += nori[1];
    ends = nori[0] >= fromn0[row];
  } else {
    nori[0] -= nori[1];
    ends = nori[0] <= fromn0[row];
  }
  if (ends) {
    // Takes the row's exact values at the end, which removes the rounding error of the added steps
    // and any overshoot.
    nori[0] = fromn0[row];
    nori[2] = fromn1[row];
    nori[4] = fromn2[row];
    nori[6] = fromn3[row];
    VIEW_HENKOU = 0;
  } else {
    const float sign = ukind_back == 0 ? 1.0f : -1.0f;
    nori[2] += sign * nori[3];
    nori[4] += sign * nori[5];
    nori[6] += sign * nori[7];
  }
  // Mode 1 restores the base scale before applying nori[6], so the factors of successive steps do
  // not multiply.
  VIEW_ROUTINE(1);
}

// Two touches pinch the pivot's scale and a single moving touch turns the pivot. Both work on the
// pivot's current transform, not on the preset tables.
void GameController::VIEW_IDOU() {
  platform::GameObject* pivot = pivotObject(*this);
  const auto& touches = engine.input.touches();
  if (touches.size() >= 2) {
    const platform::Touch& a = touches[0];
    const platform::Touch& b = touches[1];
    if (b.phase == platform::TouchPhase::Began) {
      backDist = distance(a.position, b.position);
    } else if (a.phase == platform::TouchPhase::Moved && b.phase == platform::TouchPhase::Moved) {
      const float d = distance(a.position, b.position);
      // Fingers going from 200 to 250 apart give v = 0.1 and f = 0.9, so spreading them shrinks
      // the pivot and closing them enlarges it.
      const float v = (backDist - d) / -500.0f;
      if (v != 0.0f && pivot != nullptr) {
        firstUse(*this);
        const float f = 1.0f - v;
        const float next = f * pivot->localScale.z;
        // The z scale stands for all three axes and must stay between 0.45 and 1.2, both excluded.
        if (next > 0.45f && next < 1.2f) {
          pivot->localScale = scaled(pivot->localScale, f);
          const platform::Vec3 p = pivot->localPosition;
          pivot->localPosition = platform::Vec3{p.x, p.y - f * p.y, p.z - f * p.z};
          // The reference distance moves on only with an accepted step; a refused one is measured
          // again from the last accepted distance.
          backDist = d;
        } else {
          idou_tracking = false;
          return;
        }
      }
    }
  }
  int active = 0;
  for (const platform::Touch& t : touches) {
    if (t.phase != platform::TouchPhase::Ended) ++active;
  }
  const bool orbit =
      active == 1 && !touches.empty() && touches[0].phase == platform::TouchPhase::Moved;
  // idou_tracking is set only after a frame with one active touch, so the first frame of a drag
  // just records its position and the view does not jump.
  if (orbit && idou_tracking && pivot != nullptr) {
    firstUse(*this);
    const float dx = touches[0].position.x - idou_last.x;
    const float dy = touches[0].position.y - idou_last.y;
    const float t = engine.frame.lastDelta();
    // roteuler was set by the last applied view, so the drag carries on from there. The pitch
    // stays within 10 to 90 degrees while the turn around y has no limit, and the frame time keeps
    // the speed independent of the frame rate.
    roteuler.x = std::clamp(roteuler.x + dy * UpDownSpeed * t * -210.0f, 10.0f, 90.0f);
    roteuler.y += dx * RotateSpeed * t * 25.0f;
    roteuler.z = 0.0f;
    pivot->localEulerAngles = roteuler;
  }
  // The touch's movement since the last frame is measured from where it was then.
  idou_tracking = active == 1 && !touches.empty();
  if (idou_tracking) idou_last = touches[0].position;
}

// Kinds 0 and 1 are the two layout buttons: pressing one selects the other layout, saves it and
// swaps the buttons. Kind 2 opens jyoken_hyouji, on two screens only.
void GameController::Click_homebar_button(int kind) {
  if (kind == 0 || kind == 1) {
    const int layout = kind == 0 ? 1 : 0;
    rule[RULE_HOMEBAR] = layout;
    engine.store().set("rule27", layout);
    engine.store().save();
    hide2D(entry(homebar, kind));
    show2D(entry(homebar, 1 - kind), homebar_x, homebarLayoutY(*this));
    // homebar_kind has to change before fromn_routine, which picks its values by it.
    homebar_kind = layout;
    fromn_routine();
    // The hand row is redrawn only while a hand is on the table.
    if (SCREEN_PROCESS == SCREEN_JONG && JyanTaku != nullptr) tehai_hyoujikun(1);
    restoreScale(*this, pivotObject(*this));
    const auto row = static_cast<std::size_t>(std::clamp(ukind, 0, 4));
    // The current row is applied again from the refilled tables, at once and without the stepped
    // movement.
    applyView(*this, fromn0[row], fromn1[row], fromn2[row], fromn3[row]);
    return;
  }
  if (kind == 2 && (SCREEN_PROCESS == SCREEN_JONG || SCREEN_PROCESS == SCREEN_RYUKYOKU)) {
    jyoken_hyouji();
  }
}

void GameController::CreateBackgroundCamera() {
  if (_backgroundCamera != nullptr) return;
  platform::GameObject& object = engine.scene.create("Background Color Camera");
  platform::Camera& camera = object.addCamera();
  camera.depth = -99.0f;
  camera.fieldOfView = 1.0f;
  camera.farClip = 1.1f;
  camera.nearClip = 1.0f;
  // An empty culling mask leaves this camera no objects to draw, only its clear colour.
  camera.cullingMask = 0;
  camera.clearFlags = 2;  // solid colour
  // backgroundColor counts its channels from 0 to 255, the camera from 0 to 1. It is read only
  // here, when the camera is made.
  camera.background =
      clamped(platform::Color{backgroundColor.r / 255.0f, backgroundColor.g / 255.0f,
                              backgroundColor.b / 255.0f, backgroundColor.a / 255.0f});
  _backgroundCamera = &camera;
}

void CameraScript::Awake(float screenWidth, float screenHeight) {
  platform::GameObject* object = gameObject();
  if (object == nullptr || object->camera() == nullptr || screenWidth <= 0.0f) return;
  platform::Camera& camera = *object->camera();
  // 3.2 is half of BaseScreenHeight at PixelToUnits: 640 / 2 / 100. It is written out, so it does
  // not follow those constants.
  camera.orthographicSize = 3.2f;
  const float target = static_cast<float>(BaseScreenHeight) / static_cast<float>(BaseScreenWidth);
  const float a = screenHeight / screenWidth;
  // The viewport is kept as its centre and size.
  if (a < target) {
    const float w = a / target;
    camera.viewport = platform::Rect{0.5f, 0.5f, w, 1.0f};
  } else {
    const float h = target / a;
    camera.viewport = platform::Rect{0.5f, 0.5f, 1.0f, h};
  }
}

void center_script::Start(platform::Scene& scene) {
  myCube = scene.find("center");
  // A scene without the object stays untinted.
  if (myCube == nullptr) return;
  if (myCube->renderer() == nullptr) myCube->addRenderer();
  // The authored colour (1, 20.92, 0.016, 1) has a channel above 1: every backend shows it
  // clamped, so it is stored clamped.
  myCube->renderer()->color = clamped(platform::Color{1.0f, 20.92f, 0.016f, 1.0f});
}

}  // namespace mahjong
