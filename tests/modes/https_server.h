#pragma once

// A small HTTPS server on 127.0.0.1 for the download tests, with a certificate made when the
// tests start. Each path answers with its scripted reply; a stalled reply holds the
// connection open without answering, a late one answers after its delay.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mahjong::testing {

class LocalHttpsServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    bool stall = false;         // never answer (until the server stops)
    double delaySeconds = 0.0;  // answer this late
  };

  LocalHttpsServer();
  ~LocalHttpsServer();
  LocalHttpsServer(const LocalHttpsServer&) = delete;
  LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

  // False when the certificate could not be made or the port could not be opened.
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  // The certificate the client must trust.
  const std::string& certificateFile() const { return certFile_; }
  void route(const std::string& path, Reply reply);
  std::string url(const std::string& path) const;

  // A port on 127.0.0.1 that nothing listens on (a connection there is refused).
  static int closedPort();

 private:
  void serve();
  void handle(int fd);

  bool ok_ = false;
  std::string error_;
  std::string dir_, certFile_, keyFile_;
  int listenFd_ = -1;
  int port_ = 0;
  void* context_ = nullptr;  // SSL_CTX
  std::mutex mutex_;
  std::map<std::string, Reply> routes_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  std::vector<std::thread> handlers_;
};

}  // namespace mahjong::testing
