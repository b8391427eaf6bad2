// Starts the program: the program's folder becomes the current folder, the reading window loads
// and is shown.
#include <QApplication>
#include <QShortcut>
#include <QStyleFactory>
#include <filesystem>
#include <system_error>

#include "app/qt/no_display.h"
#include "platform/system_random.h"
#include "program/about.h"
#include "program/command_line.h"
#include "table/form.h"
#include "view/qt/about_dialog.h"
#include "view/qt/form_view.h"
#ifdef VV_JOURNAL
#include "journal/journal.h"
#include "view/qt/journal/journal_features.h"
#endif
#include "view/qt/qt_platform.h"
#include "view/qt/qt_settings.h"
#include "view/qt/qt_timer_driver.h"
#ifdef _WIN32
#include "platform/registry/registry_settings.h"
#include "platform/windows/registry_display_settings.h"
#include "platform/windows/windows_desktop_shortcut.h"
#else
#include "platform/linux/desktop_shortcut.h"
#include "platform/linux/font_config_warm_up.h"
#include "platform/linux/user_files.h"
#endif

int main(int argc, char* argv[]) {
  // --help, --version and mistakes are answered before any Qt object is made: no display needed.
  const platform::UserFiles files = platform::LinuxUserFiles();
  if (const auto status = program::AnswerCommandLine(argc, argv, files)) return *status;
#ifndef _WIN32
  platform::FontConfigWarmUp fonts;  // while the application connects to the display
#endif
  program::ExitPlainlyWhenNoDisplayOpens();
  QApplication app(argc, argv);
  // One style on every desktop, so that the buttons show their own back colours.
  if (QStyle* fusion = QStyleFactory::create("Fusion")) QApplication::setStyle(fusion);

  // The executable's real path, looked up now: the program may have been moved or started by a link.
  // It stays in the file system's own spelling all the way to the picture files and the launcher.
  const std::filesystem::path executable = view::RunningExecutable();
  const std::filesystem::path folder = executable.parent_path();
  std::error_code ignored;
  std::filesystem::current_path(folder, ignored);

  view::QtDisplay screen;
#ifdef _WIN32
  platform::RegistryDisplaySettings display;  // Windows records the applied DPI in the registry
  platform::WindowsDesktopShortcut shortcut;
  platform::RegistrySettings settings;  // under the user's own key, as the Windows program keeps them
#else
  view::QtDisplay& display = screen;
  platform::LinuxDesktopShortcut shortcut(executable);
  view::QtSettings settings(files.settings);
#endif
  view::QtPictureFiles pictures;
  platform::SystemRandom random;
  view::QtTimerDriver timers;

  table::frmReading form({display, screen, shortcut, pictures, random, timers, settings, folder});
  form.Load();
#ifndef _WIN32
  fonts.Wait();
#endif
  view::FormView window(form, view::FormView::Build::IntroFirst);
  timers.SetTickHandler([&window](table::TimerId id) { window.Tick(id); });
  QShortcut about(QKeySequence(Qt::SHIFT | Qt::Key_F1), &window);
  QObject::connect(&about, &QShortcut::activated,
                   [&window, &files] { view::ShowAboutDialog(window, program::About(files)); });
#ifdef VV_JOURNAL
  // Keeps every opened reading; Ctrl+J shows the journal, Ctrl+R the sheet of the reading on the table.
  view::JournalFeatures journalFeatures(window, form, journal::DefaultFile(files), settings);
  window.onJournal = [&journalFeatures] { journalFeatures.OpenJournalWindow(); };
#endif
  window.show();
  form.StartTitleIntro();
  return app.exec();
}
