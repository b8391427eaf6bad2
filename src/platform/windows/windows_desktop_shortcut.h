#pragma once

#include <string>

#include "platform/seams.h"

namespace platform {

// Saves a shell link to the running executable through the shell's link object. The fixed
// path is the all-users desktop of older Windows; where that folder does not exist, or any
// other step fails, nothing is written and nothing is reported.
class WindowsDesktopShortcut : public DesktopShortcut {
 public:
  static constexpr const char* kLinkPath = "C:\\Documents and Settings\\All Users\\Desktop\\Velora's Vudove.lnk";

  explicit WindowsDesktopShortcut(std::string linkPath = kLinkPath);
  void Write() override;

 private:
  std::string linkPath_;
};

}  // namespace platform
