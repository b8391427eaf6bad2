#include "view/qt/journal/keep_setting.h"

#include <QSettings>

namespace view {
namespace {

constexpr const char* kKey = "journal/keep";
// The program's one settings file: $XDG_CONFIG_HOME/velora-vudove/velora-vudove.conf.
constexpr const char* kFolder = "velora-vudove";
constexpr const char* kFile = "velora-vudove";

}  // namespace

bool KeepingReadings() {
  const QSettings settings(QSettings::IniFormat, QSettings::UserScope, kFolder, kFile);
  return settings.value(kKey, true).toBool();
}

void SetKeepingReadings(bool on) {
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, kFolder, kFile);
  settings.setValue(kKey, on);
}

}  // namespace view
