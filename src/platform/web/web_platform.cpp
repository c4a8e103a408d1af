#include "platform/web/web_platform.h"

#include <emscripten.h>
#include <emscripten/fetch.h>
#include <emscripten/html5.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/assets.h"
#include "platform/gl/viewport.h"

namespace platform::web {

namespace {

enum PointerKind { kPress = 0, kMove = 1, kRelease = 2 };

// clang-format off
EM_JS(int, mahjong_store_read, (const char* key, int* out), {
  try {
    var text = window.localStorage.getItem(UTF8ToString(key));
    if (text === null || !/^-?[0-9]{1,10}$/.test(text)) return 0;
    var value = Number(text);
    if (value < -2147483648 || value > 2147483647) return 0;
    HEAP32[out >> 2] = value;
    return 1;
  } catch (e) { return 0; }
});
EM_JS(int, mahjong_store_write, (const char* key, int value), {
  try { window.localStorage.setItem(UTF8ToString(key), String(value)); return 1; }
  catch (e) { return 0; }
});
EM_JS(int, mahjong_store_count, (const char* prefix), {
  try {
    var p = UTF8ToString(prefix), n = 0;
    for (var i = 0; i < window.localStorage.length; i++) {
      if (window.localStorage.key(i).startsWith(p)) n++;
    }
    return n;
  } catch (e) { return 0; }
});
EM_JS(char*, mahjong_store_key, (const char* prefix, int index), {
  try {
    var p = UTF8ToString(prefix), n = 0;
    for (var i = 0; i < window.localStorage.length; i++) {
      var k = window.localStorage.key(i);
      if (k.startsWith(p) && n++ == index) {
        var size = lengthBytesUTF8(k) + 1, buffer = _malloc(size);
        stringToUTF8(k, buffer, size);
        return buffer;
      }
    }
  } catch (e) {}
  return 0;
});
EM_JS(void, mahjong_open_tab, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener");
});
EM_JS(void, mahjong_frame_show, (const char* path), {
  var frame = document.getElementById("webview");
  if (frame) frame.src = UTF8ToString(path);
});
EM_JS(void, mahjong_frame_visible, (int visible), {
  var frame = document.getElementById("webview");
  if (frame) frame.style.display = visible ? "block" : "none";
});
// The margins, in pixels of the screen as it is now, become shares of the screen: the page lays
// the frame out on the game's 16:9 picture with them (see #webview in index.html), so that it
// keeps its place beside the game's buttons however the phone is turned later.
EM_JS(void, mahjong_frame_margins, (int left, int top, int right, int bottom), {
  var frame = document.getElementById("webview"), canvas = Module["canvas"];
  if (!frame || !canvas) return;
  var w = Math.max(1, canvas.width), h = Math.max(1, canvas.height);
  frame.style.setProperty("--left", left / w);
  frame.style.setProperty("--top", top / h);
  frame.style.setProperty("--right", right / w);
  frame.style.setProperty("--bottom", bottom / h);
});
EM_JS(int, mahjong_online, (), { return navigator.onLine ? 1 : 0; });
// The page unpacks the assets after the title's once asked (asset_packages.js); at once when
// the game waits for them.
EM_JS(void, mahjong_want_later_assets, (int now), {
  if (Module.laterAssets) Module.laterAssets.want(now);
});
// While the game waits for them, the page says that it is still loading.
EM_JS(void, mahjong_page_waiting, (int waiting), {
  var note = document.getElementById("waiting");
  if (note) note.className = waiting ? "shown" : "";
});
// The game was quit: the page says so and offers to start it again (a page cannot close its
// tab, nor a phone's home-screen app).
EM_JS(void, mahjong_page_ended, (), {
  var ended = document.getElementById("ended");
  if (ended) ended.style.display = "flex";
});
// The canvas's size is read from the layout only after the window or the canvas was resized
// (a read of the layout every frame costs a tenth of a millisecond of script).
EM_JS(void, mahjong_canvas_size, (int* width, int* height, int* cssWidth, int* cssHeight), {
  var canvas = Module["canvas"];
  var size = Module["canvasSize"];
  if (!size) {
    size = Module["canvasSize"] = { stale: true };
    var mark = function() { size.stale = true; };
    window.addEventListener("resize", mark);
    if (window.ResizeObserver) new ResizeObserver(mark).observe(canvas);
    else size.always = true;
  }
  if (size.stale || size.always) {
    size.stale = false;
    var ratio = window.devicePixelRatio || 1;
    size.cssW = canvas.clientWidth; size.cssH = canvas.clientHeight;
    size.w = Math.max(1, Math.round(size.cssW * ratio));
    size.h = Math.max(1, Math.round(size.cssH * ratio));
    if (canvas.width != size.w || canvas.height != size.h) {
      canvas.width = size.w; canvas.height = size.h;
    }
  }
  HEAP32[width >> 2] = size.w; HEAP32[height >> 2] = size.h;
  HEAP32[cssWidth >> 2] = size.cssW; HEAP32[cssHeight >> 2] = size.cssH;
});
// The sound output: the mix in chunks of planar stereo, each played by its own buffer source,
// queued end to end on the audio context's clock. A frame that queues nothing costs one read
// of the clock. The chunks' buffers are made once and taken in turn: one comes round again
// eight chunks (a third of a second) later, long after the source that played it ended, as
// never more than the lead and one chunk are queued.
EM_JS(int, mahjong_audio_open, (int rate), {
  try {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    var context;
    try { context = new Context({ sampleRate: rate }); } catch (e) { context = new Context(); }
    var out = Module["audioOut"] = { context: context, end: 0, held: false, buffers: [], next: 0 };
    // A browser starts a page's sound only in answer to the player, and not every browser counts
    // the start of a touch (this call's moment): the end of a touch, a click or a key asks again
    // while the sound does not play (nor after a phone call or another app took the sound).
    var ask = function() { if (!out.held && context.state !== "running") context.resume(); };
    ["touchend", "mouseup", "click", "keydown"].forEach(function(e) {
      document.addEventListener(e, ask, true);
    });
    ask();
    return 1;
  } catch (e) { return 0; }
});
// Seconds of sound queued past what plays now (0 when the queue ran dry).
EM_JS(double, mahjong_audio_ahead, (), {
  var out = Module["audioOut"];
  return Math.max(0, out.end - out.context.currentTime);
});
EM_JS(void, mahjong_audio_queue, (const float* left, const float* right, int frames, int rate,
                                  double restartSeconds), {
  var out = Module["audioOut"], context = out.context;
  var buffer = out.buffers[out.next];
  if (!buffer || buffer.length != frames || buffer.sampleRate != rate) {
    buffer = out.buffers[out.next] = context.createBuffer(2, frames, rate);
  }
  out.next = (out.next + 1) % 8;
  buffer.copyToChannel(HEAPF32.subarray(left >> 2, (left >> 2) + frames), 0);
  buffer.copyToChannel(HEAPF32.subarray(right >> 2, (right >> 2) + frames), 1);
  var source = context.createBufferSource();
  source.buffer = buffer;
  source.connect(context.destination);
  // After a dry spell (a hidden tab, a long stall) the stream starts again a little ahead.
  var now = context.currentTime;
  if (out.end < now) out.end = now + restartSeconds;
  source.start(out.end);
  out.end += frames / rate;
});
// While the page is hidden its sound is held; it plays on once the page shows again.
EM_JS(void, mahjong_audio_hold, (int hold), {
  var out = Module["audioOut"];
  if (!out) return;
  out.held = hold != 0;
  if (hold) out.context.suspend();
  else out.context.resume();
});
// After something else held the page's sound (an advertisement), the context plays again.
EM_JS(void, mahjong_audio_resume, (), {
  var out = Module["audioOut"];
  if (out && out.context.state !== "running") out.context.resume();
});
// clang-format on

WebPlatform* g_platform = nullptr;
FrameWebView* g_webView = nullptr;

EM_BOOL touchEvent(int type, const EmscriptenTouchEvent* event, void* data) {
  auto* self = static_cast<WebPlatform*>(data);
  const int kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? kPress
                   : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? kMove
                                                        : kRelease;
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& t = event->touches[i];
    if (!t.isChanged) continue;
    self->pointer(kind, 1 + (t.identifier & 0x3fffffff), static_cast<double>(t.targetX),
                  static_cast<double>(t.targetY));
  }
  return EM_TRUE;  // no scrolling, zooming or synthetic mouse events while playing
}

EM_BOOL mouseEvent(int type, const EmscriptenMouseEvent* event, void* data) {
  auto* self = static_cast<WebPlatform*>(data);
  if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && (event->buttons & 1) == 0) return EM_FALSE;
  const int kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN   ? kPress
                   : type == EMSCRIPTEN_EVENT_MOUSEMOVE ? kMove
                                                        : kRelease;
  self->pointer(kind, 0, static_cast<double>(event->targetX), static_cast<double>(event->targetY));
  return EM_TRUE;
}

// Taking the event (the browser's default prevented) is what lets it give the context back.
EM_BOOL contextEvent(int type, const void*, void* data) {
  auto* self = static_cast<WebPlatform*>(data);
  if (type == EMSCRIPTEN_EVENT_WEBGLCONTEXTLOST) {
    self->contextLost();
  } else {
    self->contextRestored();
  }
  return EM_TRUE;
}

EM_BOOL visibilityEvent(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
  static_cast<WebPlatform*>(data)->setHidden(event->hidden != 0);
  return EM_TRUE;
}

void frameCallback(void* data) {
  static_cast<WebPlatform*>(data)->step(emscripten_get_now() / 1000.0);
}

struct FetchJob {
  Http::Callback done;
  MainThreadQueue* queue;
  std::size_t maxBytes;
};

void fetchFinished(emscripten_fetch_t* fetch) {
  auto* job = static_cast<FetchJob*>(fetch->userData);
  HttpResponse response;
  response.code = fetch->status;
  if (fetch->status >= 200 && fetch->status < 300) {
    if (fetch->numBytes > job->maxBytes) {
      response.status = HttpStatus::DataError;
      response.error = "answer larger than " + std::to_string(job->maxBytes) + " bytes";
    } else {
      response.status = HttpStatus::Ok;
      response.text.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
  } else if (fetch->status == 0) {
    response.status = HttpStatus::ConnectionError;
    response.error = "no connection";
  } else {
    response.status = HttpStatus::ProtocolError;
    response.error = "server answered " + std::to_string(fetch->status);
  }
  emscripten_fetch_close(fetch);
  job->queue->post([done = std::move(job->done), response] { done(response); });
  delete job;
}

}  // namespace

LocalStore::LocalStore(std::string prefix) : prefix_(std::move(prefix)) {
  const int count = mahjong_store_count(prefix_.c_str());
  for (int i = 0; i < count; ++i) {
    char* key = mahjong_store_key(prefix_.c_str(), i);
    if (key == nullptr) continue;
    int value = 0;
    if (mahjong_store_read(key, &value)) values_[std::string(key).substr(prefix_.size())] = value;
    std::free(key);
  }
  stored_ = values_;
}

int LocalStore::get(const std::string& key, int fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? fallback : found->second;
}

void LocalStore::save() {
  // Only what changed since the page's storage was read or last written.
  for (const auto& [key, value] : values_) {
    const auto stored = stored_.find(key);
    if (stored != stored_.end() && stored->second == value) continue;
    if (mahjong_store_write((prefix_ + key).c_str(), value)) stored_[key] = value;
  }
}

void FetchHttp::get(const HttpRequest& request, Callback done) {
  if (!Http::allowed(request.url)) {
    HttpResponse refused;
    refused.error = "only https addresses are fetched";
    mainThread_.post([done = std::move(done), refused] { done(refused); });
    return;
  }
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(std::max(request.timeoutSeconds, 0.1) * 1000.0);
  attr.onsuccess = fetchFinished;
  attr.onerror = fetchFinished;
  attr.userData = new FetchJob{std::move(done), &mainThread_, request.maxBytes};
  emscripten_fetch(&attr, request.url.c_str());
}

void WebApp::quit() {
  platform_.stop();
}

void WebApp::setTargetFrameRate(int framesPerSecond) {
  // The browser paces frames to the display; the rate is kept for the game to read.
  frameRate_ = framesPerSecond > 0 ? framesPerSecond : 60;
}

int WebApp::screenWidth() const {
  int w = 0, h = 0;
  platform_.drawableSize(w, h);
  return w;
}

int WebApp::screenHeight() const {
  int w = 0, h = 0;
  platform_.drawableSize(w, h);
  return h;
}

Reachability WebApp::reachability() const {
  return mahjong_online() ? Reachability::ViaLocalArea : Reachability::NotReachable;
}

void WebApp::openWebAddress(const std::string& url) {
  mahjong_open_tab(url.c_str());
}

void FrameWebView::create(const Options&, LoadedCallback onLoaded) {
  onLoaded_ = std::move(onLoaded);
  g_webView = this;
  mahjong_frame_visible(0);
}

void FrameWebView::setMargins(int left, int top, int right, int bottom) {
  mahjong_frame_margins(left, top, right, bottom);
}

void FrameWebView::setVisible(bool visible) {
  visible_ = visible;
  mahjong_frame_visible(visible ? 1 : 0);
}

void FrameWebView::showPage(const std::string& path) {
  // `path` is one of the game's own pages (checked by WebView::load), served beside the game.
  mahjong_frame_show(path.c_str());
}

void FrameWebView::loaded(const std::string& url) {
  if (onLoaded_) onLoaded_(url);
}

namespace {

bool assetInPlace(const std::string& file) {
  struct stat info {};
  return stat((assetsDir() + "/" + file).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

WebPlatform::WebPlatform(std::uint64_t seed)
    : Platform(std::make_unique<LocalStore>()), later_(assetInPlace) {
  this->seed(seed);
  log.setEcho(Log::Echo::All);  // the browser's console
  setHttp(std::make_unique<FetchHttp>(mainThread));
  setApp(std::make_unique<WebApp>(*this));
  setWebView(std::make_unique<FrameWebView>(app()));
}

void WebPlatform::drawableSize(int& width, int& height) const {
  int cssW = 0, cssH = 0;
  mahjong_canvas_size(&width, &height, &cssW, &cssH);
}

void WebPlatform::stop() {
  stopped_ = true;
  emscripten_cancel_main_loop();
  mahjong_page_ended();
}

bool WebPlatform::open(const std::string& assetFolder) {
  // The page makes the context while the game downloads, with the same attributes; these are
  // for a page that made none.
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 1;
  attributes.depth = true;
  attributes.antialias = true;
  // Screenshots read the last frame, and a frame left undrawn keeps showing it.
  attributes.preserveDrawingBuffer = true;
  // The renderer draws with WebGL 1 alone; asking for every extension costs a tenth of a
  // second of the start-up.
  attributes.enableExtensionsByDefault = false;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context("#canvas", &attributes);
  if (context <= 0) {
    log.error("page: no WebGL");
    return false;
  }
  emscripten_webgl_make_context_current(context);
  if (!renderer_.init(assetFolder, &log)) return false;
  emscripten_set_touchstart_callback("#canvas", this, false, touchEvent);
  emscripten_set_touchmove_callback("#canvas", this, false, touchEvent);
  emscripten_set_touchend_callback("#canvas", this, false, touchEvent);
  emscripten_set_touchcancel_callback("#canvas", this, false, touchEvent);
  emscripten_set_mousedown_callback("#canvas", this, false, mouseEvent);
  emscripten_set_mousemove_callback("#canvas", this, false, mouseEvent);
  emscripten_set_mouseup_callback("#canvas", this, false, mouseEvent);
  emscripten_set_webglcontextlost_callback("#canvas", this, false, contextEvent);
  emscripten_set_webglcontextrestored_callback("#canvas", this, false, contextEvent);
  emscripten_set_visibilitychange_callback(this, false, visibilityEvent);
  g_platform = this;
  return true;
}

void WebPlatform::pointer(int kind, int id, double cssX, double cssY) {
  if (kind == kPress && firstTouch_) {
    auto action = std::move(firstTouch_);
    firstTouch_ = nullptr;
    action();
  }
  if (waiting_) {
    keptPointers_.push_back(KeptPointer{kind, id, cssX, cssY});
    return;
  }
  int w = 0, h = 0, cssW = 0, cssH = 0;
  mahjong_canvas_size(&w, &h, &cssW, &cssH);
  const Vec2 p =
      gl::windowToCanvas(Vec2{static_cast<float>(cssX), static_cast<float>(cssY)}, cssW, cssH);
  if (kind == kPress) input.press(id, p);
  if (kind == kMove) input.move(id, p);
  if (kind == kRelease) input.release(id, p);
  // A touch on a still screen: back to every display frame for what it sets going.
  stillFrames_ = 0;
  paceFrames(true);
}

void WebPlatform::step(double nowSeconds) {
  // A hidden tab stops the animation frames; coming back moves the clock by at most 0.25 s.
  const float delta =
      last_ < 0.0 ? 1.0f / 60.0f : static_cast<float>(std::clamp(nowSeconds - last_, 0.0, 0.25));
  last_ = nowSeconds;
  if (waiting_) {
    // The frame that waited is drawn first, as it stands.
    if (!later_.arrived()) return;
    resume();
  } else {
    for (int i = 0; i < clockRate_; ++i) {
      frame.tick(delta);
      routines.advance(delta);
      mainThread.drain();
      input.endFrame();
    }
  }
  int w = 0, h = 0, cssW = 0, cssH = 0;
  mahjong_canvas_size(&w, &h, &cssW, &cssH);
  // The canvas keeps its drawing buffer: a frame that would show the same picture leaves it be.
  const bool changed = !contextLost_ && redraw_.needed(scene, w, h);
  if (!later_.arrived()) {
    std::string file = changed ? later_.waitingFile(scene) : std::string{};
    if (file.empty() && audio_ != nullptr && audio_->waiting()) file = "a sound";
    if (!file.empty()) {
      wait(file);
      return;
    }
  }
  if (changed) {
    renderer_.draw(redraw_.drawnObjects(), w, h);
    // Once the title is on the canvas, the rest of the assets may take the page's time.
    if (!askedForLater_) {
      EM_ASM(performance.mark("mahjong-drawn"));
      askForLater(false);
    }
  }
  feedOutput();
  stillFrames_ = changed ? 0 : stillFrames_ + 1;
  paceFrames(stillFrames_ < kStillFramesBeforeSlowing);
}

void WebPlatform::askForLater(bool now) {
  askedForLater_ = true;
  mahjong_want_later_assets(now ? 1 : 0);
}

void WebPlatform::wait(const std::string& file) {
  waiting_ = true;
  ++waits_;
  log.write("page: waits for " + file);
  // The frame is drawn once the files are in.
  redraw_.invalidate();
  mahjong_page_waiting(1);
  askForLater(true);
  paceFrames(false);
}

void WebPlatform::resume() {
  waiting_ = false;
  mahjong_page_waiting(0);
  if (audio_ != nullptr) audio_->release();
  std::vector<KeptPointer> kept;
  kept.swap(keptPointers_);
  for (const KeptPointer& p : kept) pointer(p.kind, p.id, p.cssX, p.cssY);
  stillFrames_ = 0;
  paceFrames(true);
}

void WebPlatform::contextLost() {
  log.write("page: the WebGL context was lost; drawing stops until it is back");
  contextLost_ = true;
}

void WebPlatform::contextRestored() {
  if (!renderer_.recreate()) {
    log.error("page: the WebGL context is back but the shaders do not build; nothing is drawn");
    return;
  }
  log.write("page: the WebGL context is back; drawn again");
  contextLost_ = false;
  redraw_.invalidate();
  stillFrames_ = 0;
  paceFrames(true);
}

void WebPlatform::setHidden(bool hidden) {
  if (hidden == hidden_ || stopped_) return;
  hidden_ = hidden;
  log.write(hidden ? "page: hidden; the game and its sound wait" : "page: shown again");
  if (output_) mahjong_audio_hold(hidden ? 1 : 0);
  if (hidden) {
    emscripten_pause_main_loop();
    return;
  }
  // The time away is not the game's: its clock takes up where it stopped.
  last_ = -1.0;
  stillFrames_ = 0;
  redraw_.invalidate();
  paceFrames(true);
  emscripten_resume_main_loop();
}

void WebPlatform::paceFrames(bool everyDisplayFrame) {
  if (everyDisplayFrame == everyDisplayFrame_) return;
  everyDisplayFrame_ = everyDisplayFrame;
  if (everyDisplayFrame) {
    emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
  } else {
    emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, kStillFrameMilliseconds);
  }
}

void WebPlatform::setClockRate(int framesPerDraw) {
  clockRate_ = std::clamp(framesPerDraw, 1, 32);
}

namespace {
// Frames mixed at a time, and the sound kept queued ahead of what plays: a refill every
// third display frame or so, and 70 ms to spare before a late frame is heard as a gap.
constexpr int kOutputFrames = 2048;
constexpr double kOutputLeadSeconds = 0.07;
}  // namespace

void WebPlatform::openAudio(const std::string& soundFolder) {
  auto mixer = std::make_unique<sdl::Mixer>(soundFolder, &log);
  mixer_ = mixer.get();
  mixer_->decodeShortSounds();
  auto audio = std::make_unique<WaitingAudio>(std::move(mixer), later_);
  audio_ = audio.get();
  setAudio(std::move(audio));
  firstTouch_ = [this] { startOutput(); };
  // After an advertisement held the page's sound, the stream starts again.
  mixer_->setOnReset([this] {
    if (output_) mahjong_audio_resume();
  });
}

void WebPlatform::startOutput() {
  if (output_ || mixer_ == nullptr) return;
  if (mahjong_audio_open(sdl::Mixer::kRate) == 0) {
    log.error("audio: no sound output, playing silent");
    mixer_->setOnReset(nullptr);
    firstTouch_ = nullptr;
    return;
  }
  output_ = true;
  mix_.resize(static_cast<std::size_t>(kOutputFrames) * 2);
  left_.resize(kOutputFrames);
  right_.resize(kOutputFrames);
  feedOutput();
}

void WebPlatform::feedOutput() {
  if (!output_) return;
  for (double ahead = mahjong_audio_ahead(); ahead < kOutputLeadSeconds;
       ahead += static_cast<double>(kOutputFrames) / sdl::Mixer::kRate) {
    mixer_->mix(mix_.data(), kOutputFrames);
    for (std::size_t i = 0; i < left_.size(); ++i) {
      left_[i] = mix_[2 * i];
      right_[i] = mix_[2 * i + 1];
    }
    mahjong_audio_queue(left_.data(), right_.data(), kOutputFrames, sdl::Mixer::kRate,
                        kOutputLeadSeconds / 2);
  }
}

void WebPlatform::run() {
  emscripten_set_main_loop_arg(frameCallback, this, 0, false);
}

}  // namespace platform::web

extern "C" {

// The page's web-view frame finished loading a page.
EMSCRIPTEN_KEEPALIVE void mahjong_web_view_loaded(const char* url) {
  if (platform::web::g_webView != nullptr && url != nullptr) platform::web::g_webView->loaded(url);
}

// The page has unpacked the assets that come after the title's.
EMSCRIPTEN_KEEPALIVE void mahjong_later_assets_arrived() {
  if (platform::web::g_platform != nullptr) platform::web::g_platform->laterAssetsArrived();
}
}
