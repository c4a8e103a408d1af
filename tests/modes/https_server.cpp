/*
 * Runs an HTTPS server on the loopback address for as long as one object lives. The constructor
 * makes a certificate, opens a port and, as its last step, starts an accept thread, which gives
 * each connection a thread of its own. Such a thread reads the request head, copies the reply
 * scripted for its path, waits out the delay or stall and writes the answer. The route table is
 * shared under a mutex, and an atomic stop flag ends the polling waits so the destructor can join
 * the threads before it frees what they use.
 */
#include "https_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace mahjong::testing {

namespace {

bool waitReadable(int fd, int ms) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, ms) > 0;
}

}  // namespace

// Each failed step sets the error text and returns early, so ok_ stays false and no thread is
// started.
LocalHttpsServer::LocalHttpsServer() {
  // A client that hangs up mid-answer must not end the test run.
  std::signal(SIGPIPE, SIG_IGN);
  // mkdtemp writes the real name over the X characters, so this has to be a writable array.
  char pattern[] = "/tmp/mahjong-https-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) {
    error_ = "no temporary folder";
    return;
  }
  dir_ = pattern;
  certFile_ = dir_ + "/cert.pem";
  keyFile_ = dir_ + "/key.pem";
  // The certificate names the IP address itself because clients check it against the host in the
  // URL. With -nodes the key has no passphrase, so nothing prompts.
  const std::string command =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
      " -addext subjectAltName=IP:127.0.0.1 -keyout " +
      keyFile_ + " -out " + certFile_ + " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) {
    error_ = "openssl could not make a certificate";
    return;
  }
  SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
  // Stored before the checks, so the destructor also frees a context whose certificate failed to
  // load.
  context_ = ctx;
  if (ctx == nullptr ||
      SSL_CTX_use_certificate_file(ctx, certFile_.c_str(), SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_use_PrivateKey_file(ctx, keyFile_.c_str(), SSL_FILETYPE_PEM) != 1) {
    error_ = "the certificate could not be loaded";
    return;
  }
  listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free port; getsockname below reads back which one it was.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listenFd_, 16) != 0 ||
      ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    error_ = "no port";
    return;
  }
  port_ = ntohs(addr.sin_port);
  ok_ = true;
  // Started last: the thread reads the socket and the TLS context without a lock.
  thread_ = std::thread([this] { serve(); });
}

LocalHttpsServer::~LocalHttpsServer() {
  stopping_ = true;
  // The accept thread is joined first because it appends to handlers_; after that the list no
  // longer changes.
  if (thread_.joinable()) thread_.join();
  for (auto& t : handlers_) t.join();
  if (listenFd_ >= 0) ::close(listenFd_);
  if (context_ != nullptr) SSL_CTX_free(static_cast<SSL_CTX*>(context_));
  if (!dir_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
}

void LocalHttpsServer::route(const std::string& path, Reply reply) {
  std::lock_guard<std::mutex> lock(mutex_);
  routes_[path] = std::move(reply);
}

std::string LocalHttpsServer::url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

// Binds a socket without ever listening on it, then closes it and returns its number.
int LocalHttpsServer::closedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  // A port the system handed out and took back: nothing listens there now.
  const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
                     ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
  if (fd >= 0) ::close(fd);
  if (!bound || addr.sin_port == 0) throw std::runtime_error("no free loopback port to close");
  return ntohs(addr.sin_port);
}

void LocalHttpsServer::serve() {
  while (!stopping_) {
    // The 50 ms limit brings the loop back to the stop flag even when no client connects.
    if (!waitReadable(listenFd_, 50)) continue;
    int fd = ::accept(listenFd_, nullptr, nullptr);
    if (fd < 0) continue;
    handlers_.emplace_back([this, fd] { handle(fd); });
  }
}

void LocalHttpsServer::handle(int fd) {
  SSL* ssl = SSL_new(static_cast<SSL_CTX*>(context_));
  SSL_set_fd(ssl, fd);
  std::string request;
  if (SSL_accept(ssl) == 1) {
    char buffer[2048];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
      int n = SSL_read(ssl, buffer, sizeof buffer);
      if (n <= 0) break;
      request.append(buffer, static_cast<std::size_t>(n));
    }
  }
  std::string path;
  // "GET /v.txt HTTP/1.1" gives "/v.txt", the text between the first two spaces.
  if (auto space = request.find(' '); space != std::string::npos) {
    auto end = request.find(' ', space + 1);
    path = request.substr(space + 1, end - space - 1);
  }
  Reply reply{404, "<html><body>Not Found</body></html>", "text/html", false};
  {
    // The reply is copied so that the lock is not held during the delay or a stall.
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = routes_.find(path); it != routes_.end()) reply = it->second;
  }
  const auto late = std::chrono::steady_clock::now() +
                    std::chrono::milliseconds(static_cast<int>(reply.delaySeconds * 1000.0));
  // Sleeps in 20 ms slices so that a stopping server does not wait out a long delay.
  while (!stopping_ && (reply.stall || std::chrono::steady_clock::now() < late)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (!reply.stall && !stopping_ && !request.empty()) {
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) +
                       " X\r\nContent-Type: " + reply.contentType +
                       "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                       "\r\nConnection: close\r\n\r\n";
    std::string all = head + reply.body;
    std::size_t sent = 0;
    // SSL_write may be refused once the client hangs up, as one with a size cap can do in the
    // middle of a large body; the loop then ends.
    while (sent < all.size()) {
      int n = SSL_write(ssl, all.data() + sent,
                        static_cast<int>(std::min<std::size_t>(all.size() - sent, 1 << 16)));
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    SSL_shutdown(ssl);
  }
  SSL_free(ssl);
  ::close(fd);
}

}  // namespace mahjong::testing
