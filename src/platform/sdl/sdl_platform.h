#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/gl/bitmap.h"
#include "platform/gl/renderer.h"
#include "platform/platform.h"
#include "platform/scene/redraw.h"
#include "platform/sdl/mixer.h"

struct SDL_Window;
union SDL_Event;

namespace platform::sdl {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  std::string title = "Mahjong";
  // The folder holding sprites/, meshes/, sounds/ and fonts/.
  std::string assetFolder;
  // A font to use when the asset folder holds none.
  std::string fallbackFont;
  bool hidden = false;
  bool vsync = true;
};

// The desktop: an SDL2 window with an OpenGL ES 2 context drawn by the GL renderer, mouse
// and finger input routed to the scene, and a frame loop on one clock.
class SdlPlatform : public Platform {
 public:
  SdlPlatform(std::uint64_t seed, std::unique_ptr<Store> store);
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Opens the window and the GL context; false (with the reason in the log) when there is no
  // video device or no GLES2.
  bool open(const WindowOptions& options);

  // One frame of `deltaSeconds`: pending events, the frame callback, the routines that fall
  // due, and (when `present`) the drawn scene shown, unless the picture on screen is already
  // what the scene shows. False once the window was closed or quit was asked for.
  bool step(float deltaSeconds, bool present = true);
  // Runs frames at the target frame rate on the real clock until quit; at half that rate while
  // nothing new has been drawn for half a second.
  void run();

  void setFrameRate(int framesPerSecond) {
    frameRate_ = framesPerSecond > 0 ? framesPerSecond : 60;
  }
  int frameRate() const { return frameRate_; }
  void requestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

  // Draws the scene and reads it back (for screenshots).
  gl::Bitmap capture();
  void drawableSize(int& width, int& height) const;
  void windowSize(int& width, int& height) const;
  gl::Renderer& renderer() { return *renderer_; }
  // Which presented frames were drawn and which skipped as unchanged.
  const RedrawCheck& redraws() const { return redraw_; }
  SDL_Window* window() const { return window_; }
  // True when the window has no screen (SDL's offscreen or dummy driver, as in screenshot
  // runs and tests): nothing is then handed to the system browser.
  bool offscreen() const { return offscreen_; }

  // Starts the sound: a software mixer on SDL's default output. With no audio device the
  // game still runs, silent (false, with the reason in the log).
  bool openAudio(const std::string& soundFolder);
  Mixer* mixer() const { return mixer_; }

  // A window event as the game sees it; public so tests can feed synthetic events.
  void handle(const SDL_Event& event);

 private:
  Vec2 toCanvas(float windowX, float windowY) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<gl::Renderer> renderer_ = std::make_unique<gl::Renderer>();
  RedrawCheck redraw_;
  int frameRate_ = 60;
  bool quit_ = false;
  bool mouseDown_ = false;
  bool videoStarted_ = false;
  bool offscreen_ = false;
  Mixer* mixer_ = nullptr;
  std::uint32_t audioDevice_ = 0;
};

// The folder for the user's saved data (created when missing), or "" when there is none.
std::string userDataFolder();

}  // namespace platform::sdl
