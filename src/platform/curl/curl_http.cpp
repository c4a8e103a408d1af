/*
 * Runs downloads one at a time on a worker thread. A request is queued under the mutex, fetched
 * with the mutex free, and its answer posted to the main thread's queue with the callback. The
 * queue is held by reference, so it must outlive this object. Destruction abandons the transfer
 * under way and the jobs still waiting, without calling them back.
 */
#include "platform/curl/curl_http.h"

#include <curl/curl.h>
#include <pthread.h>
#include <signal.h>

#include <utility>

namespace platform {

namespace {

struct Sink {
  std::string text;
  std::size_t cap = 0;
  bool overflow = false;
};

// Taking fewer bytes than offered makes libcurl fail the transfer, and the flag tells this failure
// from others. With a cap of 10 and 8 bytes held, 2 more fit exactly, while 3 more are refused
// whole.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  std::size_t bytes = size * count;
  if (sink->text.size() + bytes > sink->cap) {
    sink->overflow = true;
    return 0;  // aborts the transfer
  }
  sink->text.append(data, bytes);
  return bytes;
}

// libcurl's progress callback: a non-zero answer aborts the transfer.
int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* cancel = static_cast<const std::atomic<bool>*>(user);
  return cancel != nullptr && cancel->load() ? 1 : 0;
}

// The static's initialiser runs once even when threads race here. The constructor calls this
// before its worker exists; fetch calls it again for those who use it directly.
void initialiseOnce() {
  static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
  (void)done;
}

}  // namespace

CurlHttp::CurlHttp(MainThreadQueue& mainThread, std::string caFile)
    : mainThread_(mainThread), caFile_(std::move(caFile)) {
  initialiseOnce();
  // Started last, because run() uses the mutex, the queue and the flags at once.
  worker_ = std::thread([this] { run(); });
}

CurlHttp::~CurlHttp() {
  {
    // The flag changes under the mutex so that the worker cannot test it, miss the wake-up and
    // then sleep for good.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  cancel_ = true;
  wake_.notify_all();
  // The worker uses the members until it returns, so it must end before they are destroyed.
  worker_.join();
}

void CurlHttp::get(const HttpRequest& request, Callback done) {
  if (!Http::allowed(request.url)) {
    HttpResponse r;
    r.error = "refused: not an https address: " + request.url;
    // Even a refusal goes through the queue, so the callback does not run inside get().
    mainThread_.post([done = std::move(done), r] { done(r); });
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(Job{request, std::move(done)});
  }
  wake_.notify_one();
}

void CurlHttp::run() {
  // A server that hangs up while TLS writes must not raise SIGPIPE in the game.
  sigset_t blocked;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // Tested before the jobs are looked at, so a stop wins over a full queue.
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    HttpResponse response = fetch(job.request, caFile_, &cancel_);
    if (cancel_) return;  // nobody is left to hear the answer
    // The posted function owns the callback and the answer, so it can run after this object is
    // gone.
    mainThread_.post([done = std::move(job.done), response] { done(response); });
  }
}

HttpResponse CurlHttp::fetch(const HttpRequest& request, const std::string& caFile,
                             const std::atomic<bool>* cancel) {
  initialiseOnce();
  HttpResponse response;
  if (!Http::allowed(request.url)) {
    response.error = "refused: not an https address: " + request.url;
    return response;
  }
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    response.error = "could not start a request";
    return response;
  }
  Sink sink;
  sink.cap = request.maxBytes;
  char message[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps libcurl from using signals for its timeouts, which is unsafe with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000.0));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(request.timeoutSeconds * 1000.0));
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "mahjong/1");
  if (!caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
  if (cancel != nullptr) {
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancel));
    // libcurl leaves the progress callback uncalled unless this is turned off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  }

  CURLcode result = curl_easy_perform(curl);
  long code = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
  curl_easy_cleanup(curl);
  response.code = code;

  auto describe = [&](CURLcode c) {
    std::string text = message[0] != '\0' ? message : curl_easy_strerror(c);
    return text;
  };
  // Comes first because an overflow also ends as a write error, which would otherwise be reported
  // in its place. The second test covers a server that announces too large a size beforehand.
  if (sink.overflow || result == CURLE_FILESIZE_EXCEEDED) {
    response.status = HttpStatus::DataError;
    response.error = "answer larger than " + std::to_string(request.maxBytes) + " bytes";
  } else if (result != CURLE_OK) {
    // The code stays 0 until a status line arrives: a timeout before it is a connection error, a
    // break in the body after a 200 is a data error.
    bool answered = code != 0;
    response.status = answered ? HttpStatus::DataError : HttpStatus::ConnectionError;
    if (result == CURLE_WEIRD_SERVER_REPLY || result == CURLE_UNSUPPORTED_PROTOCOL)
      response.status = HttpStatus::ProtocolError;
    response.error = describe(result);
  } else if (code < 200 || code >= 300) {
    response.status = HttpStatus::ProtocolError;
    response.error = "HTTP/1.1 " + std::to_string(code);
  } else {
    response.status = HttpStatus::Ok;
    response.text = std::move(sink.text);
  }
  return response;
}

}  // namespace platform
