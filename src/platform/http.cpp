/*
 * Passes work between threads and answers downloads without a network. Tasks posted to the queue
 * wait under its mutex until drain or drainUntil runs them on the calling thread. The two Http
 * classes check the address, build a response and hand the callback on: OfflineHttp to that queue,
 * ScriptedHttp to the routines with a delay.
 */
#include "platform/http.h"

#include <chrono>
#include <utility>

#include "platform/routines.h"

namespace platform {

void MainThreadQueue::post(std::function<void()> task) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  posted_.notify_all();
}

std::size_t MainThreadQueue::drain() {
  std::deque<std::function<void()>> ready;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Taking the whole queue lets tasks run unlocked; a task that posts would otherwise lock a
    // mutex its own thread holds.
    ready.swap(tasks_);
  }
  for (auto& task : ready) task();
  return ready.size();
}

std::size_t MainThreadQueue::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return tasks_.size();
}

bool MainThreadQueue::drainUntil(const std::function<bool()>& done, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(seconds));
  while (!done()) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // False means the deadline passed with nothing queued; done is asked once more, as it may
      // have come true during the wait.
      if (!posted_.wait_until(lock, deadline, [this] { return !tasks_.empty(); })) return done();
    }
    drain();
  }
  return true;
}

bool Http::allowed(const std::string& url) {
  static const std::string scheme = "https://";
  if (url.size() <= scheme.size()) return false;
  for (std::size_t c = 0; c < scheme.size(); ++c) {
    char ch = url[c];
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    if (ch != scheme[c]) return false;
  }
  // No white space or control characters anywhere, and a host before any path.
  for (char ch : url) {
    // The cast keeps bytes above 127 from counting as negative, and so as control characters,
    // where char is signed.
    if (static_cast<unsigned char>(ch) <= ' ' || ch == 0x7f) return false;
  }
  char first = url[scheme.size()];
  return first != '/' && first != '?' && first != '#';
}

namespace {

HttpResponse refused(const std::string& url) {
  HttpResponse r;
  r.status = HttpStatus::ConnectionError;
  r.error = "refused: not an https address: " + url;
  return r;
}

}  // namespace

void OfflineHttp::get(const HttpRequest& request, Callback done) {
  HttpResponse r = Http::allowed(request.url) ? HttpResponse{} : refused(request.url);
  if (r.error.empty()) r.error = "no network";
  mainThread_.post([done = std::move(done), r] { done(r); });
}

void ScriptedHttp::script(const std::string& url, HttpResponse response, double delaySeconds) {
  scripts_[url] = Script{std::move(response), delaySeconds};
}

void ScriptedHttp::get(const HttpRequest& request, Callback done) {
  requested_.push_back(request.url);
  HttpResponse r;
  double delay = 0.0;
  auto found = scripts_.find(request.url);
  if (!Http::allowed(request.url)) {
    r = refused(request.url);
  } else if (found == scripts_.end() || found->second.delay > request.timeoutSeconds) {
    r.status = HttpStatus::ConnectionError;
    r.error = "timed out";
    delay = request.timeoutSeconds;
  } else {
    r = found->second.response;
    delay = found->second.delay;
    // A body of exactly maxBytes still passes.
    if (r.status == HttpStatus::Ok && r.text.size() > request.maxBytes) {
      r.status = HttpStatus::DataError;
      r.text.clear();
      r.error = "answer larger than " + std::to_string(request.maxBytes) + " bytes";
    }
  }
  // The response is captured by value, so scripting the address again does not change an answer
  // already under way.
  routines_.start(delay, [done = std::move(done), r] { done(r); });
}

}  // namespace platform
