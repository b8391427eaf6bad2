// Starts the Windows program: the program's folder becomes the current folder, the reading window
// loads and is shown.
#include <windows.h>

#include <filesystem>
#include <system_error>

#include "platform/registry/registry_settings.h"
#include "platform/system_random.h"
#include "platform/windows/registry_display_settings.h"
#include "platform/windows/windows_desktop_shortcut.h"
#include "table/form.h"
#include "view/win32/form_window.h"
#include "view/win32/timer_driver.h"
#include "view/win32/win32_platform.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  // The executable's real path, looked up now: the program may have been moved or started by a link.
  const std::filesystem::path executable = view::win32::RunningExecutable();
  const std::filesystem::path folder = executable.parent_path();
  std::error_code ignored;
  std::filesystem::current_path(folder, ignored);

  platform::RegistryDisplaySettings display;  // Windows records the applied DPI in the registry
  view::win32::ScreenResolution screen;
  platform::WindowsDesktopShortcut shortcut;
  view::win32::BitmapFiles pictures;
  platform::SystemRandom random;
  view::win32::TimerDriver timers;
  platform::RegistrySettings settings;

  table::frmReading form({display, screen, shortcut, pictures, random, timers, settings, folder});
  form.Load();
  view::win32::FormWindow window(instance, form);
  timers.SetTickHandler([&window](table::TimerId id) { window.Tick(id); });
  window.Show(show);
  form.StartTitleIntro();
  window.Sync();

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
