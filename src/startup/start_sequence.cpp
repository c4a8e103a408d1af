// The start-up: from the scene just loaded to the title screen, in one call.

#include <cmath>

#include "ai/decision_tables.h"
#include "presentation/camera_pivot.h"
#include "startup/binder.h"
#include "startup/listeners.h"
#include "startup/viewport.h"
#include "state/game_controller.h"

namespace mahjong {

// The order of the steps matters: the listener record and the binder must exist before the Bind
// steps, the saved settings before the views, and the row lengths before objects are bound into
// them.
void GameController::Start() {
  platform::Scene& scene = engine.scene;
  startup::Binder local(*this, scene);
  if (binder == nullptr) binder = &local;  // a boot may lend its own (with the authored names)

  BindHandovers();
  // 1-2. The listener record, the start values.
  listenerRecord = std::make_shared<startup::ListenerRecord>();
  // A plain pointer back to the controller. It survives restoreState because that rebuilds the
  // controller at the same address.
  listenerRecord->game = this;
  m_goldn = 3;
  APP_VER = "1";
  CheckURL = startup::versionFileAddress();

  BindRulePage();         // 3
  CreateWebView();        // 4
  BindRulePageButtons();  // 5
  BindRankMode();         // 6
  GetLatestVersion();     // 7: each check starts its own timed routine
  admoblevelVersion();
  engine.app().setTargetFrameRate(60);  // 8
  OnAdsInitialized(0);  // 9: the platform's ads provider needs no set-up and is ready at once
  LoadRewardAd();       // 10
  RequestInterstitial();

  // 11. The cameras.
  CameraPivotObject = binder->findWithTag("PivotTag");
  camerapivot =
      CameraPivotObject != nullptr ? CameraPivotObject->getComponent<Camera_Pivot>() : nullptr;
  // Only the missing component is reported here; a missing object is left to the lookup.
  if (CameraPivotObject != nullptr && camerapivot == nullptr) {
    binder->problem("object tagged \"PivotTag\" has no camera pivot component");
  }
  mainCamera = binder->findWithTag("MainCamera");

  // Must come before the next step, which reads the home-bar layout from rule.
  LoadSavedSettings();  // 12

  // 13. The camera views. The home-bar layout is the saved one.
  homebar_kind = rule[RULE_HOMEBAR];
  fromn_routine();
  // The raised positions are computed once, so a later change to the base would not reach them. A
  // base of 100 would give 124.
  BUTTON_TEN_Y0_up = BUTTON_TEN_Y0 + 24;
  BUTTON_TEN_Y1_up = BUTTON_TEN_Y1 + 24;
  CreateBackgroundCamera();
  VIEW_ROUTINE(0);

  BindRecordTexts();                                 // 14
  // Keeps the scales as they are now, so later code can change the working values and still have
  // the starting ones.
  moto_kaisi_tonkyoku_scale = kaisi_tonkyoku_scale;  // 15
  moto_taikyoku_kaisi_scale = taikyoku_kaisi_scale;
  sound_object = binder->find("AudioSource", startup::kAudio);  // 16
  // Needs mainCamera from step 11, and the binder to report a camera that is missing.
  FitViewport();                                                // 17
  AllocateObjectRows();                                         // 18
  BindActionButtons();                                          // 19
  BindTitle();                                                  // 20
  BindScorePanelFrames();                                       // 21
  BindOpeningObjects();                                         // 22
  BindScorePanelPortraits();                                    // 23
  BindOpponentSelection();                                      // 24
  BindPromotion();                                              // 25
  BindTable2D();                                                // 26
  BindHandResult();                                             // 27
  BindPagesAndSeries();                                         // 28
  BindTableModel();                                             // 29
  BuildTilePools();                                             // 30
  CloseStartup();
  ai::prepareDecisionTables();  // so the first strong decision of a match is not a slow one

  // The binder may be the local one, which ends with this call, so the pointer is cleared before
  // any return. The title and the automatic match below therefore run without a binder.
  binder = nullptr;
  // 31. The title, or the developer's automatic match.
  if (!startupFinalBranch) return;
  if (tocyu != 0) {
    engine.log.write("start-up: developer switch tocyu set, starting an automatic match");
    tocyukun();
  } else {
    engine.log.write("start-up: title");
    TITLEN();
    Getstrage(true);
  }
}

// Fills the controller's hooks with member function pointers, so the code that ends a fade can
// pick the next step by its FadeEnd value without naming the method.
void GameController::BindHandovers() {
  auto step = [this](FadeEnd end, void (GameController::*then)()) {
    // An enum class does not convert to an index by itself. Each value has one slot, so a second
    // step for the same value would replace the first.
    fadeEnds[static_cast<std::size_t>(end)] = then;
  };
  step(FadeEnd::OpeningCard, &GameController::ontimer_kaisi_tonkyoku);
  step(FadeEnd::DrawnHand, &GameController::autoConfirmResult);
  step(FadeEnd::FinalRanking, &GameController::showFinalRanking);
  step(FadeEnd::HandResult, &GameController::KYOKU_HYOUJI);
  resultScreenLeft = &GameController::resultScreenClosed;
  openNotice = &GameController::OSIRASE;
}

void GameController::CreateWebView() {
  platform::WebView& view = engine.webView();
  platform::WebView::Options options;
  options.transparent = false;
  options.zoom = true;
  options.userAgent = "";
  options.cornerRadius = 0;
  options.forceDarkMode = 0;
  // The callbacks capture this, so the controller must still be at this address when a page loads
  // or fails.
  view.create(options, [this](const std::string& msg) { CallOnLoaded(msg); });
  view.setFailedCallback(
      [this](const std::string& file, const std::string& why) { CallOnPageFailed(file, why); });
  const auto m = startup::webViewMargins(engine.app().screenWidth());
  view.setMargins(m.left, m.top, m.right, m.bottom);
  // The view is made ready but hidden, so creating it does not cover the start-up screens.
  view.setVisible(false);
  webViewObject = &view;
}

void GameController::CallOnLoaded(const std::string& msg) {
  engine.log.write("CallOnLoaded[" + msg + "]");
}

void GameController::OnAdsInitialized(int) {}

void GameController::FitViewport() {
  if (mainCamera == nullptr) return;
  cam = mainCamera->camera();
  if (cam == nullptr) {
    binder->problem("object tagged \"MainCamera\" has no camera");
    return;
  }
  cam->orthographicSize = 4.5f;
  const startup::Viewport v =
      startup::fitViewport(engine.app().screenWidth(), engine.app().screenHeight());
  // fitViewport gives a corner and a size, while the camera gets the middle: x 0.125 with width
  // 0.75 becomes 0.5.
  cam->viewport = platform::Rect{v.x + v.width / 2, v.y + v.height / 2, v.width, v.height};
}

void GameController::UpdateScreenMatrix(float width, float height) {
  // The smaller ratio keeps a 16 by 9 picture inside the screen. At 1920 by 1200 the ratios are
  // 120 and 133.3, so the scale is 120, the picture is 1080 high and the offsets are 0 across and
  // 60 down.
  m_DrawScaleRate = std::min(width / 16.0f, height / 9.0f);
  // The picture height is cut to whole pixels before it is halved. At 1000 by 700 the scale is
  // 62.5 and the height 562.5 becomes 562, giving 350 - 281 = 69; without the inner cast the
  // result would be 68.
  m_DrawOffset_y = static_cast<int>(
      height / 2.0f - static_cast<float>(static_cast<int>(9.0f * m_DrawScaleRate)) / 2.0f);
  m_DrawOffset_x = static_cast<int>(
      width / 2.0f - static_cast<float>(static_cast<int>(16.0f * m_DrawScaleRate)) / 2.0f);
}

// Must run before objects are bound into these tables, since assign replaces a row's contents with
// nulls.
void GameController::AllocateObjectRows() {
  auto rows = [](auto& table, std::size_t first, std::size_t last, std::size_t size) {
    // Both ends are included, and the size test stops the loop at the end of a table if last is
    // too large.
    for (std::size_t t = first; t <= last && t < table.size(); ++t) table[t].assign(size, nullptr);
  };
  // A braced list needs one pointer type, so only tables with the same row count can share a loop.
  // The 39-row furo_tehai and kyoku_furo_tehai, which run to row 38, have calls of their own.
  for (auto* table : {&tehaikun, &kyoku_tehai, &d_tehai1, &d_tehai2}) rows(*table, 1, 37, 5);
  rows(furo_tehai, 1, 38, 5);
  rows(furo_tehai_right, 1, 37, 5);
  rows(dorahyouji_pai, 1, 37, 5);
  rows(kyoku_furo_tehai, 1, 38, 5);
  rows(kyoku_furo_tehai_right, 1, 37, 5);
  rows(tenbou_n, 0, 4, 10);
  for (auto* table : {&pai, &pai_blue, &pai_yellow}) rows(*table, 0, 37, 5);
  rows(tensu, 0, 4, 8);
  for (auto* table : {&senme_n, &kiroku_n, &saikoukiroku_n}) rows(*table, 0, 2, 10);
  rows(fan_n, 0, 19, 10);
  // Starts at row 1, unlike fan_n above, so row 0 gets no places.
  rows(fan_n_tens, 1, 19, 10);
  rows(dfu_n, 0, 3, 10);
  rows(dfan_n, 0, 3, 10);
  rows(dtensu_n, 0, 6, 10);
  for (auto* table : {&zougen1, &zougen2, &zougen3, &zougen4, &kensyou1, &kensyou2, &kensyou3,
                      &kensyou4, &tensu1, &tensu2, &tensu3, &tensu4, &uma1, &uma2, &uma3, &uma4}) {
    rows(*table, 0, 5, 12);
  }
  for (auto* table : {&tokuten1, &tokuten2, &tokuten3, &tokuten4}) rows(*table, 0, 6, 12);
}

}  // namespace mahjong
