#include "screens_fixture.h"

#include <functional>

#include "client/touch_components.h"

namespace mahjong::testing {

namespace {

struct Builder {
  platform::Scene& scene;
  GameController& g;

  platform::GameObject* make(const std::string& name, std::function<void()> onClick = {}) {
    platform::GameObject* object = scene.find(name);
    if (object == nullptr) {
      object = &scene.create(name);
      object->addImage().enabled = false;
      object->image()->rect = {0.0f, 0.0f, 60.0f, 60.0f};
    }
    if (onClick) {
      if (object->button() == nullptr) object->addButton();
      object->button()->addListener(std::move(onClick));
    }
    return object;
  }
  void one(platform::GameObject*& field, const std::string& name,
           std::function<void()> onClick = {}) {
    field = make(name, std::move(onClick));
  }
  template <std::size_t N>
  void table(Objects<N>& field, const std::string& name, int first, int last,
             const std::function<void(int)>& onClick = {}) {
    for (int i = first; i <= last; ++i) {
      std::function<void()> listener;
      if (onClick) listener = [onClick, i] { onClick(i); };
      field[static_cast<std::size_t>(i)] = make(name + std::to_string(i), listener);
    }
  }
};

}  // namespace

ScreensFixture::ScreensFixture() {
  Builder b{engine.scene, game};
  GameController& g = game;
  // Title and mode panel.
  b.one(g.title_back, "title_back");
  b.one(g.title_ryu, "title_ryu");
  b.one(g.title_vemolt, "title_vemolt");
  b.one(g.title_button_back, "title_button_back");
  b.one(g.title_tojiru, "title_tojiru", [&g] { g.Click_button_title(0); });
  b.one(g.nyumon, "nyumon", [&g] { g.Click_button_decide(13); });
  b.one(g.rule_yaku, "rule_yaku", [&g] { g.Click_button_decide(14); });
  b.table(g.title_button, "title_button", 1, 12, [&g](int k) { g.Click_button_title(k); });
  // Pause menu.
  b.one(g.cyudan_back, "cyudan_back");
  b.table(g.right_button, "right_button", 1, 1, [&g](int) { g.Click_right_button(1); });
  b.table(g.button_config, "button_config", 0, 4, [&g](int k) { g.Click_button_config(k); });
  // Settings pages.
  b.one(g.r_back, "r_back");
  b.table(g.rconfig, "rconfig", 0, 11);
  auto two = [&b](Objects<4>& set, const std::string& name, int kind,
                  std::function<void(int, int)> handler) {
    b.table(set, name, 0, 1);
    b.table(set, name, 2, 3, [handler, kind](int k) { handler(kind, k - 2); });
  };
  auto rconfig = [&g](int kind, int u) { g.Click_button_rconfig(kind, u); };
  auto econfig = [&g](int kind, int u) { g.Click_button_econfig(kind, u); };
  auto dconfig = [&g](int kind, int u) { g.Click_button_dconfig(kind, u); };
  two(g.rconfig0_button, "rconfig0_button", 0, rconfig);
  two(g.rconfig1_button, "rconfig1_button", 1, rconfig);
  two(g.rconfig2_button, "rconfig2_button", 2, rconfig);
  two(g.rconfig3_button, "rconfig3_button", 3, rconfig);
  two(g.rconfig6_button, "rconfig6_button", 6, dconfig);
  two(g.rconfig8_button, "rconfig8_button", 8, econfig);
  two(g.rconfig9_button, "rconfig9_button", 9, econfig);
  two(g.rconfig101_button, "rconfig101_button", 26, econfig);
  b.table(g.rconfig5_button, "rconfig5_button", 0, 4);
  b.table(g.rconfig5_button, "rconfig5_button", 5, 9,
          [&g](int k) { g.Click_button_dconfig(5, k - 5); });
  b.table(g.rconfig10_button, "rconfig10_button", 0, 2);
  b.table(g.rconfig10_button, "rconfig10_button", 3, 5,
          [&g](int k) { g.Click_button_econfig(10, k - 3); });
  b.table(g.rconfig100_button, "rconfig100_button", 0, 2);
  b.table(g.rconfig100_button, "rconfig100_button", 6, 6);
  for (int k : {3, 4, 5, 7}) {
    b.table(g.rconfig100_button, "rconfig100_button", k, k,
            [&g](int i) { g.Click_button_econfig(7, i); });
  }
  b.one(g.button_config_tojiru, "button_config_tojiru", [&g] { g.Click_config_tojiru(); });
  // Dialog buttons with their decide kinds.
  const std::pair<platform::GameObject**, const char*> decide[] = {
      {&g.button_torikesi, "button_torikesi"},
      {&g.button_decide, "button_decide"},
      {&g.button_yes, "button_yes"},
      {&g.button_no, "button_no"},
      {&g.button_ryoukai, "button_ryoukai"},
      {&g.button_vertical_tojiru, "button_vertical_tojiru"},
      {&g.button_syoukyo, "button_syoukyo"},
      {&g.button_record_yes, "button_record_yes"},
      {&g.button_record_no, "button_record_no"},
      {&g.button_siteopen, "button_siteopen"},
      {&g.button_review_yes, "button_review_yes"},
      {&g.button_review_no, "button_review_no"},
      {&g.button_kousinsinai, "button_kousinsinai"},
  };
  int kind = 0;
  for (const auto& [field, name] : decide) {
    b.one(*field, name, [&g, kind] { g.Click_button_decide(kind); });
    ++kind;
  }
  b.one(g.button_kyun_syoukyo, "button_kyun_syoukyo", [&g] { g.Click_button_decide(15); });
  b.one(g.button_kyun_syoukyo_yes, "button_kyun_syoukyo_yes", [&g] { g.Click_button_decide(16); });
  b.one(g.button_kyun_syoukyo_no, "button_kyun_syoukyo_no", [&g] { g.Click_button_decide(17); });
  b.one(g.button_firework_tojiru, "button_firework_tojiru",
        [&g] { g.Click_button_firework_tojiru(0); });
  b.one(g.button_miru, "button_miru");
  b.one(g.button_minai, "button_minai");
  b.one(g.rule_back, "rule_back");
  b.one(g.rule_online, "rule_online");
  // Notices.
  b.one(g.osirase_back, "osirase_back");
  b.table(g.osirase_moji, "osirase_moji", 0, 8);
  b.table(g.docun, "docun", 1, 7);
  b.table(g.osirase_finger, "osirase_finger", 0, 3);
  b.one(g.document_fail, "document_fail");
  b.one(g.document_jyudan, "document_jyudan");
  b.one(g.button_kakunin_dialog, "button_kakunin_dialog");
  placeButtonTouch(engine.scene, *g.button_kakunin_dialog, "tentou_kakunin_dialog_click");
  // Opponent grid.
  b.table(g.model, "model", 1, 36, [&g](int k) { g.Click_Member(k, 1); });
  b.table(g.model_back0, "model_back0", 1, 36, [&g](int k) { g.Click_Member(k, 1); });
  b.table(g.premium, "premium", 1, 18);
  b.one(g.member_frame0, "member_frame0");
  b.table(g.member_frame, "member_frame", 1, 3);
  b.table(g.member_num, "member_num", 1, 3);
  b.table(g.member_cg, "member_cg", 0, 3, [&g](int k) { g.RANDOM_MEMBER(k); });
  b.table(g.member_cg, "member_cg", 4, 8);
  b.table(g.document_taikyoku, "document_taikyoku", 0, 4);
  b.table(g.kaihou, "kaihou", 0, 2);
  b.table(g.paise_dorahyouji, "paise_dorahyouji", 0, 5);
  b.table(g.paise_dorahyouji1, "paise_dorahyouji1", 0, 5);
  b.table(g.furo_paise, "furo_paise", 0, 8);
  b.table(g.furo_paise1, "furo_paise1", 0, 8);
  for (int c = 1; c <= 36; ++c) g.tekisex[static_cast<std::size_t>(c)] = 1 + c % 4;
  // The saved settings as start-up leaves them on an empty store.
  static constexpr int kDefaults[28] = {1, 1, 1,  1, 0, 2, 0, 1, 1, 0, 1, 1, 1, 1,
                                        1, 0, 10, 9, 3, 0, 0, 0, 0, 1, 0, 1, 0, 0};
  for (int i = 0; i < 28; ++i) {
    g.rule[static_cast<std::size_t>(i)] = kDefaults[i];
    g.k_rule[static_cast<std::size_t>(i)] = kDefaults[i];
  }
  g.charget = 9;
  g.goldn = 3;
  g.mycharno = 1;
  g.SCREEN_OVER = g.SCREEN_NORMAL;
}

bool ScreensFixture::click(const std::string& name) {
  platform::GameObject* object = engine.scene.find(name);
  return object != nullptr && engine.tapObject(*object);
}

bool ScreensFixture::visible(const std::string& name) const {
  const platform::GameObject* object = engine.scene.find(name);
  return object != nullptr && object->activeInHierarchy() && object->image() != nullptr &&
         object->image()->enabled;
}

void ScreensFixture::show(const std::string& name) {
  platform::GameObject* object = engine.scene.find(name);
  if (object != nullptr && object->image() != nullptr) object->image()->enabled = true;
}

platform::Vec2 ScreensFixture::where(const std::string& name) const {
  const platform::GameObject* object = engine.scene.find(name);
  if (object == nullptr || object->image() == nullptr) return {};
  return {object->image()->rect.x, object->image()->rect.y};
}

}  // namespace mahjong::testing
