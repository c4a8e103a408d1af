// The two web checks at start-up: the latest published version (an update notice when it is
// newer than this one) and the advertising level. Each runs once, in the background; a failed
// check only writes its reason to the log.

#include "screens/modes_internal.h"
#include "screens/publisher_settings.h"

namespace mahjong {

namespace {

// A version or level file is a few bytes; anything much larger is not one.
constexpr std::size_t kWebCheckMaxBytes = 4096;

}  // namespace

void GameController::GetLatestVersion() {
  if (CheckURL.empty()) CheckURL = publisher::versionFileUrl();
  if (CheckURL.empty()) {
    engine.log.write("version check off: no version file address is set");
    return;
  }
  engine.http().get({CheckURL, web_check_timeout, kWebCheckMaxBytes},
                    [this](const platform::HttpResponse& r) {
                      if (r.status != platform::HttpStatus::Ok) {
                        engine.log.write(r.error);
                        return;
                      }
                      engine.log.write(modes::forLog(r.text));
                      latestVersion = r.text;
                      CheckVersion();
                    });
}

void GameController::CheckVersion() {
  // The text is trimmed and must read as a version number; only a newer one is announced,
  // so a final line break or a captive portal's page announces nothing.
  if (!modes::parseVersion(latestVersion)) {
    engine.log.write("the version file holds no version number");
    return;
  }
  if (modes::isNewerVersion(latestVersion, APP_VER)) {
    engine.log.write("a newer version is out: " + modes::forLog(latestVersion));
    OSIRASE(7);
  }
}

void GameController::admoblevelVersion() {
  if (AdLevelURL.empty()) AdLevelURL = publisher::adLevelFileUrl();
  const std::string url = AdLevelURL;
  if (url.empty()) {
    engine.log.write("advertising-level check off: no address is set");
    return;
  }
  engine.http().get({url, web_check_timeout, kWebCheckMaxBytes},
                    [this](const platform::HttpResponse& r) {
                      if (r.status != platform::HttpStatus::Ok) {
                        engine.log.write(r.error);
                        return;
                      }
                      engine.log.write(modes::forLog(r.text));
                      admob_level_text = r.text;
                      if (auto level = modes::parseInt(r.text)) {
                        admob_level = *level;
                      } else {
                        engine.log.write("the advertising level is not a number");
                      }
                    });
}

}  // namespace mahjong
