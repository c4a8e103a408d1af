/*
 * Decides where an address may go: a page from the game's own folder is shown in the web view, and
 * other text goes to the application, which passes on web addresses alone. Both checks work on the
 * text itself and touch neither disk nor network.
 */
#include "platform/app.h"

#include <algorithm>

#include "platform/web_view.h"

namespace platform {

namespace {

bool plainText(const std::string& text) {
  for (unsigned char c : text) {
    if (c <= ' ' || c == 0x7f) return false;
  }
  return true;
}

bool pageChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '.' || c == '/';
}

}  // namespace

bool App::isWebAddress(const std::string& url) {
  if (!plainText(url)) return false;
  for (const std::string scheme : {"https://", "http://"}) {
    if (url.rfind(scheme, 0) == 0) {
      const std::string rest = url.substr(scheme.size());
      return !rest.empty() && rest[0] != '/' && rest[0] != ':' && rest[0] != '@';
    }
  }
  return false;
}

bool App::openUrl(const std::string& url) {
  if (!isWebAddress(url)) return false;
  openWebAddress(url);
  return true;
}

bool WebView::isOwnPage(const std::string& url) {
  const std::string path = url.substr(0, url.find('#'));
  const std::string anchor = url.size() > path.size() ? url.substr(path.size() + 1) : "";
  // "pages/" and ".html" take 11 characters together, so a longer path has a name between them.
  if (path.rfind("pages/", 0) != 0 || path.size() <= 11) return false;
  if (path.compare(path.size() - 5, 5, ".html") != 0) return false;
  for (char c : path) {
    if (!pageChar(c)) return false;
  }
  for (char c : anchor) {
    if (!pageChar(c) || c == '/') return false;
  }
  // No step may leave the folder or be empty.
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string step = path.substr(start, end - start);
    if (step.empty() || step == "." || step == "..") return false;
    start = end + 1;
  }
  return true;
}

// False means no page is shown here; it does not tell whether the browser opened the address.
bool WebView::load(const std::string& url) {
  if (isOwnPage(url)) {
    showPage(url);
    return true;
  }
  app_->openUrl(url);
  return false;
}

}  // namespace platform
