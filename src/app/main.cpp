// Starts the program: the program's folder becomes the current folder, the reading window loads
// and is shown.
#include <QApplication>
#include <filesystem>
#include <system_error>

#include "platform/linux/desktop_shortcut.h"
#include "platform/linux/executable_location.h"
#include "platform/system_random.h"
#include "table/form.h"
#include "view/form_view.h"
#include "view/qt_platform.h"
#include "view/qt_timer_driver.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);

  const std::filesystem::path executable = platform::RunningExecutable();
  const std::filesystem::path folder = executable.parent_path();
  std::error_code ignored;
  // A failed change is ignored, and start-up goes on from whatever folder was current.
  std::filesystem::current_path(folder, ignored);

  view::QtDisplay display;
  platform::LinuxDesktopShortcut shortcut(executable);
  view::QtPictureFiles pictures;
  platform::SystemRandom random;
  view::QtMouseCapture capture;
  view::QtTimerDriver timers;

  // The form holds these objects by reference. They are declared before it and destroyed after it
  // and the window, in reverse order.
  table::frmReading form({display, display, shortcut, pictures, random, capture, timers, folder});
  form.Load();
  view::FormView window(form);
  // Capture is attached to the window first. Sync then runs once before show, so the window is
  // first drawn after the loaded form has been synced.
  capture.AttachTo(&window);
  window.Sync();
  window.show();
  return app.exec();
}
