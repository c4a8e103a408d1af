#include "platform/sdl/sdl_platform.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string_view>

#include "platform/gl/gl_api.h"
#include "platform/gl/viewport.h"
#include "platform/sdl/sdl_app.h"
#if defined(MAHJONG_HAVE_CURL)
#include "platform/curl/curl_http.h"
#endif

namespace platform::sdl {

SdlPlatform::SdlPlatform(std::uint64_t seed, std::unique_ptr<Store> store)
    : Platform(std::move(store)) {
  this->seed(seed);
  // A player's terminal shows the errors; the whole log is for --verbose or a log file.
  log.setEcho(Log::Echo::Errors);
#if defined(MAHJONG_HAVE_CURL)
  setHttp(std::make_unique<CurlHttp>(mainThread));
#endif
  setApp(std::make_unique<SdlApp>(*this));
}

SdlPlatform::~SdlPlatform() {
  if (audioDevice_ != 0) SDL_CloseAudioDevice(audioDevice_);
  if (mixer_ != nullptr) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (context_ != nullptr) {
    renderer_.reset();  // its GL objects go before the context
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  }
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlPlatform::open(const WindowOptions& options) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log.error(std::string("window: no video: ") + SDL_GetError());
    return false;
  }
  videoStarted_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view driverName = driver != nullptr ? driver : "";
  offscreen_ = driverName == "offscreen" || driverName == "dummy";
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (window_ == nullptr) {
    log.error(std::string("window: cannot open: ") + SDL_GetError());
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) {
    log.error(std::string("window: no OpenGL ES 2 context: ") + SDL_GetError());
    return false;
  }
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  setWebView(std::make_unique<SdlWebView>(*this, options.assetFolder));
  if (!renderer_->init(options.assetFolder, &log, options.fallbackFont)) {
    log.error("window: the renderer cannot start");
    return false;
  }
  return true;
}

namespace {

void pullAudio(void* mixer, Uint8* stream, int bytes) {
  static_cast<Mixer*>(mixer)->mix(reinterpret_cast<float*>(stream),
                                  bytes / static_cast<int>(2 * sizeof(float)));
}

std::uint32_t openDevice(Mixer* mixer, Log& log) {
  SDL_AudioSpec want{};
  want.freq = Mixer::kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = pullAudio;
  want.userdata = mixer;
  SDL_AudioSpec have{};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    log.error(std::string("audio: no output device, playing silent: ") + SDL_GetError());
    return 0;
  }
  SDL_PauseAudioDevice(device, 0);
  return device;
}

}  // namespace

bool SdlPlatform::openAudio(const std::string& soundFolder) {
  auto mixer = std::make_unique<Mixer>(soundFolder, &log);
  mixer_ = mixer.get();
  mixer_->decodeShortSounds();
  setAudio(std::move(mixer));
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.error(std::string("audio: no audio, playing silent: ") + SDL_GetError());
    return false;
  }
  audioDevice_ = openDevice(mixer_, log);
  // After something else held the output, open it afresh; the voices carry on.
  mixer_->setOnReset([this] {
    if (audioDevice_ != 0) SDL_CloseAudioDevice(audioDevice_);
    audioDevice_ = openDevice(mixer_, log);
  });
  return audioDevice_ != 0;
}

void SdlPlatform::drawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

void SdlPlatform::windowSize(int& width, int& height) const {
  SDL_GetWindowSize(window_, &width, &height);
}

Vec2 SdlPlatform::toCanvas(float windowX, float windowY) const {
  int w = 0;
  int h = 0;
  windowSize(w, h);
  return gl::windowToCanvas(Vec2{windowX, windowY}, w, h);
}

void SdlPlatform::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      // What the window showed may be gone: uncovered, resized or brought back, it is drawn
      // afresh even if the scene did not change.
      switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          redraw_.invalidate();
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
        mouseDown_ = true;
        input.press(
            0, toCanvas(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      }
      break;
    case SDL_MOUSEMOTION:
      if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID) {
        input.move(
            0, toCanvas(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && mouseDown_ &&
          event.button.which != SDL_TOUCH_MOUSEID) {
        mouseDown_ = false;
        input.release(
            0, toCanvas(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window; pointer 0 is the mouse.
      int w = 0;
      int h = 0;
      windowSize(w, h);
      const Vec2 p = toCanvas(event.tfinger.x * static_cast<float>(w),
                              event.tfinger.y * static_cast<float>(h));
      const int pointer = 1 + static_cast<int>(event.tfinger.fingerId & 0x3fffffff);
      if (event.type == SDL_FINGERDOWN) input.press(pointer, p);
      if (event.type == SDL_FINGERMOTION) input.move(pointer, p);
      if (event.type == SDL_FINGERUP) input.release(pointer, p);
      break;
    }
    default:
      break;
  }
}

bool SdlPlatform::step(float deltaSeconds, bool present) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  frame.tick(deltaSeconds);
  routines.advance(deltaSeconds);
  mainThread.drain();
  if (present && window_ != nullptr) {
    int w = 0;
    int h = 0;
    drawableSize(w, h);
    // A frame that would show the picture already on screen is neither drawn nor swapped.
    if (redraw_.needed(scene, w, h)) {
      renderer_->draw(redraw_.drawnObjects(), w, h);
      SDL_GL_SwapWindow(window_);
      // A window's swap waits for the frame it shows; an offscreen surface's shows nothing and
      // waits for nothing, so the frame is waited for here. Left to run ahead, the software GL
      // takes new frames while it still rasterizes earlier ones, and each frame caught in
      // flight adds a scene to its pool that keeps that frame's bins (up to 36 MB) for good:
      // an offscreen run grew by a scene's worth now and then, more often on a busy machine.
      if (offscreen_) glFinish();
    }
  }
  input.endFrame();
  return !quit_;
}

gl::Bitmap SdlPlatform::capture() {
  int w = 0;
  int h = 0;
  drawableSize(w, h);
  renderer_->draw(scene, w, h);
  return renderer_->readPixels(w, h);
}

void SdlPlatform::run() {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  while (!quit_) {
    const Uint64 now = SDL_GetPerformanceCounter();
    // A stall (a dragged window, a breakpoint) moves the clock by a quarter second at most.
    const float delta = std::min(static_cast<float>((now - last) / frequency), 0.25f);
    last = now;
    if (!step(delta)) break;
    // Half a second with nothing new to draw: frames come at half the rate until one is drawn
    // again, so a still screen costs half the checks. Events wait a frame at most, as before.
    const bool still = redraw_.stillFrames() >= static_cast<std::uint64_t>(frameRate_ / 2);
    const double frameSeconds = (still ? 2.0 : 1.0) / frameRate_;
    const double spent = (SDL_GetPerformanceCounter() - now) / frequency;
    if (spent < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000.0));
  }
}

std::string userDataFolder() {
  char* path = SDL_GetPrefPath("mahjong", "mahjong");
  if (path == nullptr) return {};
  std::string folder(path);
  SDL_free(path);
  return folder;
}

}  // namespace platform::sdl
