// The table model, the message records and the 3D objects of the table centre.

#include <cmath>

#include "startup/binder.h"
#include "startup/world.h"
#include "state/game_controller.h"
#include "state/messages.h"
#include "state/table_model.h"

namespace mahjong {

namespace startup {

// Swings the object around the vertical axis through the origin and turns its heading by the same
// angle, so it keeps facing the centre the same way. It works on localPosition, so the pivot is
// the parent's origin. Example: (0, y, -0.75) turned by 270 has cosine 0 and sine -1, which gives
// (0.75, y, 0).
void turnAboutWorldY(platform::GameObject& object, float degrees) {
  const double r = degrees * 3.14159265358979323846 / 180.0;
  const double c = std::cos(r);
  const double s = std::sin(r);
  // A copy is taken because x is overwritten before z is computed, and z needs the old x.
  const platform::Vec3 p = object.localPosition;
  object.localPosition.x = static_cast<float>(p.x * c + p.z * s);
  object.localPosition.z = static_cast<float>(-p.x * s + p.z * c);
  // The turn is added to the present heading, so callers that want an absolute heading must clear
  // it first. fmod keeps the result below a full turn: 270 + 180 becomes 90.
  object.localEulerAngles.y = std::fmod(object.localEulerAngles.y + degrees, 360.0f);
}

// Makes a new Material for each entry, so that changing one object's material later does not
// change another's. Null entries are kept as null, because material slots are addressed by
// position.
MaterialList copyMaterials(const MaterialList& list) {
  MaterialList copy;
  copy.reserve(list.size());
  for (const auto& m : list) copy.push_back(m ? std::make_shared<platform::Material>(*m) : nullptr);
  return copy;
}

// Replaces the whole list with fresh copies, so objects given the same list do not share
// materials. A null object or one without a renderer is skipped.
void setMaterials(platform::GameObject* object, const MaterialList& list) {
  if (object != nullptr && object->renderer() != nullptr) {
    object->renderer()->materials = copyMaterials(list);
  }
}

// The returned list is a separate container, but its entries still point to the object's own
// materials. Replacing an entry leaves the object alone; editing a material through it would not.
// Without an object or renderer the list is empty.
MaterialList materialsOf(const platform::GameObject* object) {
  return object != nullptr && object->renderer() != nullptr ? object->renderer()->materials
                                                            : MaterialList{};
}

}  // namespace startup

namespace {

template <class Record>
void bindRecord(startup::Binder& b, const char* name, Record*& field,
                platform::GameObject*& object) {
  // A missing object is reported by find() itself, so only an object lacking the component is
  // reported here. In both cases the field ends up null, and users of the record must check for
  // that.
  object = b.find(name);
  field = object != nullptr ? object->getComponent<Record>() : nullptr;
  if (object != nullptr && field == nullptr) {
    b.problem(std::string("object \"") + name + "\" has no record component");
  }
}

void place(platform::GameObject* o, platform::Vec3 p) {
  if (o != nullptr) o->localPosition = p;
}

void uniform(platform::GameObject* o, float s) {
  if (o != nullptr) o->localScale = platform::Vec3{s, s, s};
}

}  // namespace

// The record components must already be attached to their objects, which boot() does through
// attachScript before it starts the controller. After the records come the 3D parts, mostly in one
// pattern: find a template and a "_dammy" object, clone the template, swap in a material and hand
// out copies.
void GameController::BindTableModel() {
  auto& b = *binder;
  bindRecord(b, "JyanTaku", JyanTaku, JyanTakuObject);
  bindRecord(b, "mgfirst", mgfirst, mgfirstObject);
  bindRecord(b, "gfirst", gfirst, gfirstObject);
  bindRecord(b, "mgnkmsg", mgnkmsg, mgnkmsgObject);
  bindRecord(b, "gnkmsg", gnkmsg, gnkmsgObject);
  bindRecord(b, "lpnkmsg", lpnkmsg, lpnkmsgObject);
  bindRecord(b, "mgnkclmsg", mgnkclmsg, mgnkclmsgObject);
  bindRecord(b, "mpnkclmsg", mpnkclmsg, mpnkclmsgObject);
  bindRecord(b, "gnkclmsg", gnkclmsg, gnkclmsgObject);
  bindRecord(b, "mgoumsg", mgoumsg, mgoumsgObject);
  bindRecord(b, "goumsg", goumsg, goumsgObject);
  bindRecord(b, "mghomsg", mghomsg, mghomsgObject);
  bindRecord(b, "ghomsg", ghomsg, ghomsgObject);
  bindRecord(b, "lphomsg", lphomsg, lphomsgObject);
  bindRecord(b, "mgkirumsg", mgkirumsg, mgkirumsgObject);
  bindRecord(b, "gkirumsg", gkirumsg, gkirumsgObject);
  bindRecord(b, "POhomsg", POhomsg, POhomsgObject);
  if (JyanTaku != nullptr) JyanTaku->turn_sutepai = 1;

  // The camera-view button's dial.
  if (cume0 != nullptr && ukind >= 0 && ukind <= 3) {
    static constexpr float kDial[4] = {90.0f, 64.0f, 41.0f, 18.0f};
    // Added to the rotation the scene gave the button, not assigned, so a second run would turn it
    // again. For ukind 2 it adds 41 degrees.
    cume0->localEulerAngles.z += kDial[ukind];
  }

  // Common height of the seat plates, the round indicator and the counter, so these stay level
  // with each other when either term changes.
  const float panel = center_floating + offset_y;
  using startup::kRenderer;
  // Seat-wind plates: each in front of its seat, on the centre plate's edge between the seat's
  // score and the tiles-left counter.
  tnsp[0] = b.find("tnsp", kRenderer, 1);
  tnsp_dammy = b.find("tnsp_dammy", kRenderer, 4);
  for (int k = 1; k <= 4; ++k) tnsp[k] = b.clone(tnsp[0]);
  tnsp_mats = startup::materialsOf(tnsp[0]);
  tnsp_dammy_mats = startup::materialsOf(tnsp_dammy);
  // The first material comes from the "_dammy" object and the rest stay the template's own. Either
  // list is empty when its object or renderer is missing, hence the check before indexing.
  if (!tnsp_mats.empty() && !tnsp_dammy_mats.empty()) tnsp_mats[0] = tnsp_dammy_mats[0];
  // Indexed by seat from 1; slot 0 is filler. Starting from (0, panel, -0.75), seat 2 lands at x =
  // 0.75, seat 3 at z = 0.75 and seat 4 at x = -0.75.
  static constexpr float kSeatTurn[5] = {0.0f, 0.0f, 270.0f, 180.0f, 90.0f};
  for (int k = 1; k <= 4; ++k) {
    if (tnsp[k] == nullptr) continue;
    startup::setMaterials(tnsp[k], tnsp_mats);
    // Rotation and position are reset first, because turnAboutWorldY works from the current values
    // and the clone brings the template's rotation along.
    tnsp[k]->localEulerAngles = {};
    tnsp[k]->localPosition = {0.0f, panel, -0.75f};
    if (k > 1) startup::turnAboutWorldY(*tnsp[k], kSeatTurn[k]);
  }
  for (int k = 1; k <= 4; ++k) uniform(tnsp[k], 0.95f);

  // Round indicator.
  center_tonkyoku = b.find("center_tonkyoku", kRenderer, 1);
  place(center_tonkyoku, {0.0f, panel, 0.324f});
  center_tonkyoku_dammy = b.find("center_tonkyoku_dammy", kRenderer, 8);
  center_tonkyoku_mats = startup::materialsOf(center_tonkyoku);
  center_tonkyoku_dammy_mats = startup::materialsOf(center_tonkyoku_dammy);
  if (!center_tonkyoku_mats.empty() && !center_tonkyoku_dammy_mats.empty()) {
    center_tonkyoku_mats[0] = center_tonkyoku_dammy_mats[0];
  }
  startup::setMaterials(center_tonkyoku, center_tonkyoku_mats);
  uniform(center_tonkyoku, 0.976f);

  // Tiles-left counter.
  nokori[0] = b.find("nokori", kRenderer, 1);
  nokori_dammy = b.find("nokori_dammy", kRenderer, 10);
  nokori[1] = b.clone(nokori[0]);
  nokori[2] = b.clone(nokori[0]);
  nokori_mats = startup::materialsOf(nokori[0]);
  nokori_dammy_mats = startup::materialsOf(nokori_dammy);
  if (!nokori_mats.empty() && !nokori_dammy_mats.empty()) nokori_mats[0] = nokori_dammy_mats[0];
  for (int k = 1; k <= 2; ++k) {
    if (nokori[k] == nullptr) continue;
    startup::setMaterials(nokori[k], nokori_mats);
    nokori[k]->localEulerAngles.y = 180.0f;
    uniform(nokori[k], 1.22f);
  }
  // The two digits stand 0.36 apart in x, at the same height and depth.
  place(nokori[1], {0.005f, panel, -0.24f});
  place(nokori[2], {0.365f, panel, -0.24f});
  zan = b.find("zan", kRenderer);
  place(zan, {-0.346f, panel, -0.283f});
  uniform(zan, 1.0f);

  // Score digits.
  tensu[0][0] = b.find("tensu", kRenderer, 1);
  tensu_dammy = b.find("tensu_dammy", kRenderer, 11);
  // Four seats with eight digits each make 32 clones. Slot [0][0] is only the template.
  for (std::size_t s = 1; s <= 4; ++s) {
    for (std::size_t d = 0; d <= 7; ++d) tensu[s][d] = b.clone(tensu[0][0]);
  }
  tensu_mats = startup::materialsOf(tensu[0][0]);
  tensu_dammy_mats = startup::materialsOf(tensu_dammy);
  if (!tensu_mats.empty() && !tensu_dammy_mats.empty()) tensu_mats[0] = tensu_dammy_mats[0];
  for (std::size_t s = 1; s <= 4; ++s) {
    for (std::size_t d = 0; d <= 7; ++d) startup::setMaterials(tensu[s][d], tensu_mats);
  }

  // Table parts.
  table_object = b.find("table", kRenderer);
  center_object = b.find("center", kRenderer);
  center_plate_object = b.find("center_plate", kRenderer);
  center_light_object = b.find("center_light", kRenderer);
  place(center_plate_object, {0.0f, offset_y + 0.1575f, 0.0f});
  // Raised 0.0005 above the plate so that the two surfaces do not lie in the same plane.
  place(center_light_object, {0.0f, offset_y + 0.1575f + 0.0005f, 0.0f});

  // Riichi sticks, one in front of each view seat.
  reachbou_object[1] = b.find("reachbou", kRenderer);
  // Slot 1 is the scene's own stick, not a spare template. The clones are taken before any stick
  // is moved, so all of them start with the same rotation.
  for (int k = 2; k <= 4; ++k) reachbou_object[k] = b.clone(reachbou_object[1]);
  const platform::GameObject* self = b.find("GameController");
  const platform::Vec3 origin = self != nullptr ? self->localPosition : platform::Vec3{};
  static constexpr float kStickTurn[5] = {0.0f, 0.0f, 270.0f, 180.0f, 90.0f};
  for (int k = 1; k <= 4; ++k) {
    if (reachbou_object[k] == nullptr) continue;
    // The offset is taken from the controller's position, or from zero if that object is missing,
    // but the turn below is about the origin. With the controller at zero, seat 3 ends at z =
    // -reachbou_z.
    reachbou_object[k]->localPosition = {origin.x, offset_y + reachbou_y, origin.z + reachbou_z};
    startup::turnAboutWorldY(*reachbou_object[k], kStickTurn[k]);
  }

  timercount_center_light = 0.0f;
  timer_center_light = 1;
}

}  // namespace mahjong
