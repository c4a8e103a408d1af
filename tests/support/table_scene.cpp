/*
 * Fills a GameController's empty object slots with new objects from the headless platform's scene.
 * buildTableScene passes the controller's tables to a local Builder, which writes only to null
 * entries, so a second call on the same controller adds no duplicate objects. The camera and sound
 * blocks are each guarded by a single field, while the material lists are replaced on every call.
 * New images start disabled and new solids start inactive, so seen() is false for both until other
 * code shows them.
 */
#include "support/table_scene.h"

#include <string>

#include "presentation/camera_components.h"
#include "presentation/sound_components.h"

namespace mahjong::testing {

namespace {

// Holds a reference to the engine, which must outlive the builder. The table helpers are
// templates, so they accept whatever indexable container the controller uses.
class Builder {
 public:
  Builder(platform::headless::HeadlessPlatform& engine) : engine_(engine) {}

  platform::GameObject* image(const std::string& name) {
    platform::GameObject& o = engine_.scene.create(name);
    // Only the image component is switched off here, not the object, so showing it takes enabled =
    // true. A solid is hidden through setActive instead.
    o.addImage().enabled = false;
    return &o;
  }
  platform::GameObject* solid(const std::string& name) {
    platform::GameObject& o = engine_.scene.create(name);
    o.addRenderer();
    o.setActive(false);
    return &o;
  }
  template <class Table>
  void images(Table& table, const std::string& name, int from, int to) {
    // Both bounds are inclusive and nothing is resized, so the table must already reach index
    // `to`. With "furo_paise", 1 and 8 the objects are furo_paise1 to furo_paise8, and index 0 is
    // not touched.
    for (int i = from; i <= to; ++i) {
      if (table[i] == nullptr) table[i] = image(name + std::to_string(i));
    }
  }
  // Rows [first..last][copy 1..4] of a pool.
  template <class Rows>
  void pool(Rows& rows, const std::string& name, bool twoD, int first = 1, int last = 37) {
    for (int c = first; c <= last; ++c) {
      auto& row = rows[c];
      // Five slots make the 1-based copies 1 to 4 valid, and slot 0 stays null in a newly sized
      // row. Only the inner row grows; `rows` itself must already have index `last`.
      if (row.size() < 5) row.resize(5, nullptr);
      for (int u = 1; u <= 4; ++u) {
        if (row[u] != nullptr) continue;
        const std::string n = name + std::to_string(c) + "_" + std::to_string(u);
        row[u] = twoD ? image(n) : solid(n);
      }
    }
  }
  template <class Rows>
  void rows(Rows& rows, const std::string& name, int first, int last, int from, int to, bool twoD) {
    for (int r = first; r <= last; ++r) {
      auto& row = rows[r];
      // The row only grows, so entries beyond `to` survive. For to = 9 a shorter row becomes ten
      // slots long.
      if (static_cast<int>(row.size()) <= to) row.resize(static_cast<std::size_t>(to + 1), nullptr);
      for (int i = from; i <= to; ++i) {
        if (row[i] != nullptr) continue;
        const std::string n = name + std::to_string(r) + "_" + std::to_string(i);
        row[i] = twoD ? image(n) : solid(n);
      }
    }
  }
  // Each call makes distinct materials named from zero, so ("wind", 4) gives wind0 to wind3 and a
  // test can tell from the name which face was assigned.
  MaterialList faces(const std::string& name, int count) {
    MaterialList list;
    for (int f = 0; f < count; ++f) {
      auto m = std::make_shared<platform::Material>();
      m->name = name + std::to_string(f);
      list.push_back(m);
    }
    return list;
  }

 private:
  platform::headless::HeadlessPlatform& engine_;
};

}  // namespace

bool seen(const platform::GameObject* object) {
  if (object == nullptr || !object->activeInHierarchy()) return false;
  // An object without an image component counts as seen on activity alone.
  return object->image() == nullptr || object->image()->enabled;
}

void buildTableScene(platform::headless::HeadlessPlatform& engine, GameController& g) {
  Builder b(engine);
  b.pool(g.pai, "pai", false);
  b.pool(g.tehai, "tehai", false);
  b.pool(g.tehaikun, "tehaikun", true);
  b.pool(g.furo_tehai, "furo_tehai", true);
  b.pool(g.furo_tehai_right, "furo_tehai_right", true);
  b.pool(g.dorahyouji_pai, "dorahyouji_pai", true);
  b.images(g.furo_paise, "furo_paise", 1, 8);
  b.images(g.furo_paise1, "furo_paise1", 1, 8);
  b.images(g.paise_dorahyouji, "paise_dorahyouji", 1, 5);
  b.images(g.paise_dorahyouji1, "paise_dorahyouji1", 1, 5);

  // Centre panel.
  for (int p = 1; p <= 4; ++p) {
    if (g.tnsp[p] == nullptr) g.tnsp[p] = b.solid("tnsp" + std::to_string(p));
  }
  b.rows(g.tensu, "tensu", 1, 4, 0, 7, false);
  for (int d = 1; d <= 2; ++d) {
    if (g.nokori[d] == nullptr) g.nokori[d] = b.solid("nokori" + std::to_string(d));
  }
  if (g.center_tonkyoku == nullptr) g.center_tonkyoku = b.solid("center_tonkyoku");
  if (g.center_light_object == nullptr) g.center_light_object = b.solid("center_light");
  // These lists have no null check: a repeated call swaps in new materials, even where the objects
  // that use them were kept.
  g.tnsp_dammy_mats = b.faces("wind", 4);
  g.tensu_dammy_mats = b.faces("score", 11);
  g.nokori_dammy_mats = b.faces("left", 10);
  g.center_tonkyoku_dammy_mats = b.faces("round", 8);
  g.tnsp_mats = b.faces("tnsp", 1);
  g.tensu_mats = b.faces("tensu", 1);
  g.nokori_mats = b.faces("nokori", 1);
  g.center_tonkyoku_mats = b.faces("tonkyoku", 1);

  // Side panel.
  for (auto* field : {&g.leftwaku, &g.leftwaku_in, &g.cume0}) {
    // The objects made here share one name, so they are told apart by the field that holds them,
    // not by a lookup by name.
    if (*field == nullptr) *field = b.image("side");
  }
  b.images(g.homebar, "homebar", 0, 2);
  b.images(g.tenbou, "tenbou", 0, 1);
  b.rows(g.tenbou_n, "tenbou_n", 1, 4, 0, 9, true);
  b.images(g.reachbou_object, "reachbou", 1, 4);

  // Overlays.
  b.images(g.taikyoku_kaisi, "taikyoku_kaisi", 1, 4);
  b.images(g.kaisi_frame_back, "kaisi_frame_back", 1, 4);
  b.images(g.kaisi_frame_waku, "kaisi_frame_waku", 1, 4);
  b.images(g.kyoku_frame_back, "kyoku_frame_back", 1, 4);
  b.images(g.kaisi_tonkyoku, "kaisi_tonkyoku", 1, 8);
  b.images(g.furen, "furen", 0, 5);
  b.images(g.ryukyoku_n, "ryukyoku_n", 0, 5);
  b.images(g.compname, "compname", 0, 36);
  b.images(g.model, "model", 1, 36);
  // A second range of the same table; entries 37 to 100 are left as they were.
  b.images(g.model, "model", 101, 106);
  b.images(g.kyun, "kyun", 1, 19);
  b.rows(g.senme_n, "senme_n", 0, 2, 0, 9, true);
  for (auto* field :
       {&g.yaku_back, &g.ryukyoku_back, &g.yaku_back1, &g.syoukaku_back, &g.ryukyoku_moji,
        &g.button_ok, &g.button_kakunin_dialog, &g.button_syoukaku_tojiru,
        &g.syoukaku_moji_omedetou0, &g.syoukaku_moji_omedetou1, &g.kyu, &g.dan, &g.jyu.senme}) {
    if (*field == nullptr) *field = b.image("overlay");
  }
  if (g.firework_object == nullptr) g.firework_object = b.solid("firework");

  // Camera: a pivot of its own, with the start's first view, when there is none.
  if (g.CameraPivotObject == nullptr) {
    platform::GameObject& pivot = engine.scene.create("CameraPivot");
    pivot.setTag("PivotTag");
    g.camerapivot = &pivot.addComponent<Camera_Pivot>();
    g.CameraPivotObject = &pivot;
    platform::GameObject& camera = engine.scene.create("Main Camera", &pivot);
    camera.setTag("MainCamera");
    camera.addCamera();
    g.mainCamera = &camera;
    // The view calls come last, after the pivot and camera fields of g have been filled.
    g.fromn_routine();
    g.VIEW_ROUTINE(0);
  }

  // Sound: the effects object and the four music objects.
  if (g.sound_object == nullptr) {
    platform::GameObject& sound = engine.scene.create("AudioSource");
    sound.addAudio();
    sound.addComponent<AudioScript>(engine.audio()).Start();
    g.sound_object = &sound;
    // The tag is an empty value that carries the component type into the lambda. Each clip is set
    // before its component is added, and Awake runs before Start, the usual engine order.
    auto music = [&engine](const char* name, auto tag) {
      using Music = typename decltype(tag)::type;
      platform::GameObject& o = engine.scene.create(name);
      o.addAudio().clip = name;
      Music& m = o.addComponent<Music>(engine.audio());
      m.Awake();
      m.Start();
    };
    music("bgm1", std::type_identity<AudioScript_bgm>{});
    music("bgm2", std::type_identity<AudioScript_bgm2>{});
    music("bgm3", std::type_identity<AudioScript_bgm3>{});
    music("bgm_reach", std::type_identity<AudioScript_bgm_reach>{});
  }
}

}  // namespace mahjong::testing
