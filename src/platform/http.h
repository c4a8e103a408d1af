#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class Routines;

// Work handed to the main thread from other threads (a download finishing on a worker).
// post may be called from any thread; drain runs what was posted, in order, on the thread
// that calls it, which is the main loop once per frame (the headless step does the same).
class MainThreadQueue {
 public:
  void post(std::function<void()> task);
  // Runs every task posted so far (tasks posted while draining wait for the next drain).
  // Returns how many ran.
  std::size_t drain();
  std::size_t pending() const;
  // Runs posted tasks as they come, on the calling thread, until `done` holds or `seconds` of
  // real time have passed; returns done(). Nothing else of the frame runs meanwhile.
  bool drainUntil(const std::function<bool()>& done, double seconds);

 private:
  mutable std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> tasks_;
};

// How a GET ended, in the categories the game tells apart.
enum class HttpStatus {
  Ok,               // a 2xx answer, read whole within the size cap
  ConnectionError,  // no connection: refused, unreachable, name not found, timed out, TLS
  ProtocolError,    // the server answered with an error status (4xx, 5xx) or not with http
  DataError,        // the answer could not be taken: larger than the cap, or broken
};

struct HttpResponse {
  HttpStatus status = HttpStatus::ConnectionError;
  long code = 0;      // the HTTP status code when the server answered, else 0
  std::string text;   // the body; empty unless status is Ok
  std::string error;  // a plain-text reason unless status is Ok
};

struct HttpRequest {
  std::string url;
  double timeoutSeconds = 10.0;      // connection and transfer together
  std::size_t maxBytes = 64 * 1024;  // a longer answer is a DataError
};

// Text downloads over HTTPS. Only https addresses are fetched; anything else is refused
// with a ConnectionError before any connection is made. The answer is always delivered on
// the main thread, never inside get itself.
class Http {
 public:
  using Callback = std::function<void(const HttpResponse&)>;
  virtual ~Http() = default;
  virtual void get(const HttpRequest& request, Callback done) = 0;

  // True for an address the game may fetch: "https://" followed by a host.
  static bool allowed(const std::string& url);
};

// No network: every request fails with a ConnectionError, delivered through the queue.
class OfflineHttp : public Http {
 public:
  explicit OfflineHttp(MainThreadQueue& mainThread) : mainThread_(mainThread) {}
  void get(const HttpRequest& request, Callback done) override;

 private:
  MainThreadQueue& mainThread_;
};

// Headless: answers scripted by address, each delivered after its delay on the virtual
// clock. An address with no script gets no answer and times out after the request's
// timeout, as a stalled server would; the size cap and the https rule apply as they do
// over the network.
class ScriptedHttp : public Http {
 public:
  explicit ScriptedHttp(Routines& routines) : routines_(routines) {}

  void script(const std::string& url, HttpResponse response, double delaySeconds = 0.1);
  void get(const HttpRequest& request, Callback done) override;

  // Every address asked for, in order.
  const std::vector<std::string>& requested() const { return requested_; }

 private:
  struct Script {
    HttpResponse response;
    double delay = 0.1;
  };
  Routines& routines_;
  std::map<std::string, Script> scripts_;
  std::vector<std::string> requested_;
};

}  // namespace platform
