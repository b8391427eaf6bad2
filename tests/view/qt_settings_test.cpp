// Settings in Qt's own file in the program's settings folder, against real files in a temporary folder.
#include "view/qt/qt_settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "platform/linux/user_files.h"

namespace {

std::filesystem::path Native(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where the program keeps them: its own folder under $XDG_CONFIG_HOME, made at the first write;
// a later run reads what the last one wrote.
TEST(QtSettings, AChoiceOutlastsTheRunInTheProgramsSettingsFolder) {
  QTemporaryDir config;
  const auto environment = [&config](const std::string& name) -> std::optional<std::string> {
    if (name == "XDG_CONFIG_HOME") return Native(config.path()).string();
    return std::nullopt;
  };
  const auto folder = platform::LinuxUserFiles(environment).settings;
  ASSERT_TRUE(folder);
  const std::filesystem::path file = *folder / "velora-vudove.conf";

  EXPECT_EQ(view::QtSettings(folder).ReadBool("ReversedCards"), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(*folder)) << "reading makes nothing";
  for (const bool value : {true, false}) {
    view::QtSettings(folder).WriteBool("ReversedCards", value);
    EXPECT_NE(Contents(file).find(value ? "ReversedCards=true" : "ReversedCards=false"), std::string::npos)
        << Contents(file);
    EXPECT_EQ(view::QtSettings(folder).ReadBool("ReversedCards"), value);
  }
  EXPECT_EQ(view::QtSettings(folder).ReadBool("SomethingElse"), std::nullopt);
}

// A file edited by hand: a plain yes or no counts, anything else reads as nothing.
TEST(QtSettings, OnlyAPlainYesOrNoIsRead) {
  const struct {
    const char* line;
    std::optional<bool> read;
  } cases[] = {
      {"ReversedCards=true", true},          {"ReversedCards=1", true},
      {"ReversedCards=false", false},        {"ReversedCards=0", false},
      {"ReversedCards=maybe", std::nullopt}, {"ReversedCards=", std::nullopt},
  };
  for (const auto& c : cases) {
    QTemporaryDir folder;  // a file of its own each, never one Qt has already read
    std::ofstream(Native(folder.path()) / "velora-vudove.conf") << "[General]\n" << c.line << "\n";
    EXPECT_EQ(view::QtSettings(Native(folder.path())).ReadBool("ReversedCards"), c.read) << c.line;
  }
}

// No settings folder on this machine, or one that cannot be made: nothing is kept and nothing fails.
TEST(QtSettings, WithNowhereToKeepThemTheChoiceIsLostQuietly) {
  view::QtSettings nowhere(std::nullopt);
  nowhere.WriteBool("ReversedCards", true);
  EXPECT_EQ(nowhere.ReadBool("ReversedCards"), std::nullopt);

  QTemporaryDir config;
  const std::filesystem::path blocked = Native(config.path()) / "velora-vudove";
  std::ofstream(blocked) << "a file where the folder would go";
  view::QtSettings unmakeable(blocked);
  unmakeable.WriteBool("ReversedCards", true);
  EXPECT_EQ(unmakeable.ReadBool("ReversedCards"), std::nullopt);
}

}  // namespace
