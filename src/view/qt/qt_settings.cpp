#include "view/qt/qt_settings.h"

#include <QFile>
#include <QSettings>

namespace view {
namespace {

QString SettingsFile(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "velora-vudove.conf";
#ifdef _WIN32
  return QString::fromStdWString(file.wstring());
#else
  // A folder's name is bytes, which need not be text.
  return QFile::decodeName(QByteArray::fromStdString(file.native()));
#endif
}

QString Key(std::string_view key) { return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())); }

}  // namespace

QtSettings::QtSettings(const std::optional<std::filesystem::path>& folder) {
  if (folder) file_ = SettingsFile(*folder);
}

std::optional<bool> QtSettings::ReadBool(std::string_view key) {
  if (!file_) return std::nullopt;
  const QVariant value = QSettings(*file_, QSettings::IniFormat).value(Key(key));
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  // Read back from the file, a value is its text: only a plain yes or no counts.
  const QString text = value.toString().trimmed().toLower();
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

void QtSettings::WriteBool(std::string_view key, bool value) {
  if (!file_) return;
  QSettings settings(*file_, QSettings::IniFormat);
  settings.setValue(Key(key), value);
  settings.sync();
}

}  // namespace view
