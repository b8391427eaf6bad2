#pragma once

#include <thread>

namespace platform {

// Fontconfig reads its configuration files and font caches the first time a program asks it for a
// font: several milliseconds before the first letter can be drawn. Made at the very start, this
// does that reading on a thread of its own while the toolkit connects to the display.
class FontConfigWarmUp {
 public:
  FontConfigWarmUp();
  ~FontConfigWarmUp() { Wait(); }
  FontConfigWarmUp(const FontConfigWarmUp&) = delete;
  FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;
  // Returns once the reading is done, so that the toolkit does not start it a second time.
  void Wait();

 private:
  std::thread reader_;
};

}  // namespace platform
