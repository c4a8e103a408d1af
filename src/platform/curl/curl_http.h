#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/http.h"

namespace platform {

// Text downloads through libcurl on one worker thread. Each answer is posted to the main
// thread's queue, which the main loop drains once per frame. Only https is allowed, also
// after a redirect (redirects are not followed: a 3xx is a protocol error); the timeout
// covers the whole transfer and an answer beyond the size cap is cut off as a data error.
class CurlHttp : public Http {
 public:
  // `caFile`: a certificate bundle to trust instead of the system's (tests use their own).
  explicit CurlHttp(MainThreadQueue& mainThread, std::string caFile = {});
  ~CurlHttp() override;

  void get(const HttpRequest& request, Callback done) override;

  // Runs one request on the calling thread; the worker uses it. A transfer under way stops
  // (as a connection error) once `cancel` turns true.
  static HttpResponse fetch(const HttpRequest& request, const std::string& caFile,
                            const std::atomic<bool>* cancel = nullptr);

 private:
  struct Job {
    HttpRequest request;
    Callback done;
  };
  void run();

  MainThreadQueue& mainThread_;
  std::string caFile_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  // Set when the object goes: a stalled download then ends at once, not at its timeout.
  std::atomic<bool> cancel_{false};
  std::thread worker_;
};

}  // namespace platform
