#pragma once

#include <string>
#include <vector>

namespace platform {

// Whether the machine can reach the network, as the system reports it.
enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

// The application around the game: the system browser, quitting, the frame rate and the
// screen. Desktop and browser backends implement it; AppRecorder is the headless one.
class App {
 public:
  virtual ~App() = default;

  // Opens an address in the system browser. Only http and https addresses are opened; any
  // other text is refused (false) and nothing is opened.
  bool openUrl(const std::string& url);
  // Asks the application to end after the current frame.
  virtual void quit() = 0;
  // The frame rate the main loop aims for, in frames per second.
  virtual void setTargetFrameRate(int framesPerSecond) = 0;
  virtual int targetFrameRate() const = 0;
  // The drawable size in pixels.
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;
  virtual Reachability reachability() const = 0;

  // Whether an address is one openUrl opens: "http://" or "https://" and a host, with no
  // spaces or control characters.
  static bool isWebAddress(const std::string& url);

 protected:
  virtual void openWebAddress(const std::string& url) = 0;
};

// The headless application: records what the game asked, with a screen size and a
// reachability that tests set.
class AppRecorder : public App {
 public:
  void quit() override { ++quits; }
  void setTargetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
  int targetFrameRate() const override { return frameRate; }
  int screenWidth() const override { return width; }
  int screenHeight() const override { return height; }
  Reachability reachability() const override { return reach; }

  int width = 1280;
  int height = 720;
  int frameRate = 0;
  int quits = 0;
  Reachability reach = Reachability::ViaLocalArea;
  std::vector<std::string> openedUrls;

 protected:
  void openWebAddress(const std::string& url) override { openedUrls.push_back(url); }
};

}  // namespace platform
