// Start-up's two Windows steps against the real registry and shell: the applied DPI choosing
// the layout, and the desktop shortcut to the running executable.
#include <gtest/gtest.h>

#include <objbase.h>
#include <shlobj.h>
#include <windows.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry/c_registry.h"
#include "platform/registry/registry_hive.h"
#include "platform/windows/registry_display_settings.h"
#include "platform/windows/windows_desktop_shortcut.h"
#include "table/layout_modes.h"

namespace {

using platform::AppliedDpi;
using table::Layout;

const char kMetrics[] = "Control Panel\\Desktop\\WindowMetrics";

struct Stored {
  DWORD type = 0;
  std::vector<BYTE> data;
};

class AppliedDpiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Creates the WindowMetrics key if it is absent, so the tests can plant values on a machine
    // that has none; a failed ASSERT here stops the test before its body runs.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kMetrics, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &metrics_, nullptr),
              ERROR_SUCCESS);
    // The first query passes no buffer and only learns the value's type and byte size; the second
    // query reads the bytes into a buffer of that size.
    DWORD size = 0;
    Stored old;
    if (RegQueryValueExA(metrics_, "AppliedDPI", nullptr, &old.type, nullptr, &size) == ERROR_SUCCESS) {
      old.data.resize(size);
      RegQueryValueExA(metrics_, "AppliedDPI", nullptr, &old.type, old.data.data(), &size);
      // saved_ stays empty when AppliedDPI did not exist, and TearDown then deletes whatever the
      // tests planted instead of restoring it.
      saved_ = old;
    }
  }

  // The tests write to the current user's real registry, so the old value is put back byte for
  // byte.
  void TearDown() override {
    if (saved_) {
      RegSetValueExA(metrics_, "AppliedDPI", 0, saved_->type, saved_->data.data(),
                     static_cast<DWORD>(saved_->data.size()));
    } else {
      RegDeleteValueA(metrics_, "AppliedDPI");
    }
    RegCloseKey(metrics_);
    // ReadAppliedDpi leaves the key open in the shared state, so it is closed here and the state
    // reset; a KeyHandle of 0 means no key is held.
    auto& shared = registry::cRegistry::Shared();
    if (shared.KeyHandle != 0) RegCloseKey(reinterpret_cast<HKEY>(shared.KeyHandle));
    shared = registry::RegistryState{};
  }

  // Overwrites AppliedDPI with any type and raw bytes. A failed ASSERT here ends only this helper,
  // and gtest still records the fatal failure.
  void Plant(DWORD type, const std::vector<BYTE>& data) {
    ASSERT_EQ(RegSetValueExA(metrics_, "AppliedDPI", 0, type, data.data(), static_cast<DWORD>(data.size())),
              ERROR_SUCCESS);
  }

  HKEY metrics_ = nullptr;
  std::optional<Stored> saved_;
};

// REG_SZ data must include its terminating NUL; for example, "96" becomes the three bytes '9',
// '6', 0.
std::vector<BYTE> Text(const std::string& s) {
  std::vector<BYTE> out(s.begin(), s.end());
  out.push_back(0);
  return out;
}

TEST_F(AppliedDpiTest, ChoosesTheLayoutFromTheRegistryValue) {
  struct Case {
    const char* label;
    std::optional<std::pair<DWORD, std::vector<BYTE>>> value;  // none: the value is missing
    AppliedDpi::Kind kind;
    Layout mode;
  };
  // REG_DWORD bytes are little-endian, so {120, 0, 0, 0} reads as 120. By these rows, Standard
  // comes only from a number equal to 96 or from a value that is not comparable; a missing value
  // and every other number give Large.
  const std::vector<Case> cases = {
      {"96 DPI", std::pair{DWORD{REG_DWORD}, std::vector<BYTE>{96, 0, 0, 0}}, AppliedDpi::Kind::Number,
       Layout::Standard},
      {"120 DPI", std::pair{DWORD{REG_DWORD}, std::vector<BYTE>{120, 0, 0, 0}}, AppliedDpi::Kind::Number,
       Layout::Large},
      {"missing", std::nullopt, AppliedDpi::Kind::Missing, Layout::Large},
      {"96 as text", std::pair{DWORD{REG_SZ}, Text(" 96 ")}, AppliedDpi::Kind::Number, Layout::Standard},
      {"96 as hex text", std::pair{DWORD{REG_SZ}, Text("&H60")}, AppliedDpi::Kind::Number, Layout::Standard},
      {"96.5 as text", std::pair{DWORD{REG_SZ}, Text("96.5")}, AppliedDpi::Kind::Number, Layout::Large},
      {"144 as text", std::pair{DWORD{REG_SZ}, Text("1.44E2")}, AppliedDpi::Kind::Number, Layout::Large},
      {"beyond any whole number", std::pair{DWORD{REG_SZ}, Text(" 92E96")}, AppliedDpi::Kind::Number, Layout::Large},
      {"sixteen hex digits", std::pair{DWORD{REG_SZ}, Text("&HCCCCCCCCC606000F")}, AppliedDpi::Kind::Number,
       Layout::Large},
      {"words", std::pair{DWORD{REG_SZ}, Text("ninety-six")}, AppliedDpi::Kind::NotComparable, Layout::Standard},
      {"empty text", std::pair{DWORD{REG_SZ}, Text("")}, AppliedDpi::Kind::NotComparable, Layout::Standard},
      {"bytes", std::pair{DWORD{REG_BINARY}, std::vector<BYTE>{96}}, AppliedDpi::Kind::NotComparable, Layout::Standard},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Every case writes to the same key, so a missing case must delete the value that the previous
    // case planted.
    if (c.value) {
      Plant(c.value->first, c.value->second);
    } else {
      RegDeleteValueA(metrics_, "AppliedDPI");
    }
    platform::RegistryDisplaySettings settings;
    const AppliedDpi dpi = settings.ReadAppliedDpi();
    EXPECT_EQ(dpi.kind, c.kind);
    EXPECT_EQ(table::ChooseLayoutMode(dpi), c.mode);
    // Start-up leaves the key open in the shared handle and the value name set.
    const auto& shared = registry::cRegistry::Shared();
    EXPECT_EQ(shared.ValueKey, "AppliedDPI");
    // Querying through the shared handle with no buffer shows the key is still open: success when
    // a value was planted, ERROR_FILE_NOT_FOUND when it was deleted.
    DWORD size = 0;
    EXPECT_EQ(
        RegQueryValueExA(reinterpret_cast<HKEY>(shared.KeyHandle), "AppliedDPI", nullptr, nullptr, nullptr, &size),
        c.value ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
  }
}

// One settings object is reused, so each read must see the value planted just before it rather
// than an earlier result.
TEST_F(AppliedDpiTest, NumbersComeThroughWithTheirValue) {
  Plant(REG_DWORD, {120, 0, 0, 0});
  platform::RegistryDisplaySettings settings;
  EXPECT_EQ(settings.ReadAppliedDpi().value, 120);
  Plant(REG_SZ, Text("96.5"));
  EXPECT_EQ(settings.ReadAppliedDpi().value, 97) << "a fraction moves away from 96";
  Plant(REG_SZ, Text("95.5"));
  // 95.5 goes down to 95 while 96.5 goes up to 97, so a fraction never rounds onto 96.
  EXPECT_EQ(settings.ReadAppliedDpi().value, 95);
  Plant(REG_SZ, Text("-1E300"));
  EXPECT_EQ(settings.ReadAppliedDpi().value, LONG_MIN) << "held at the end of the range";
}

// This test uses no fixture: an empty RegistryHive replaces the real registry, so nothing in the
// real registry needs saving. The expected KeyHandle of 0 shows that no key was left open.
TEST(AppliedDpiWithoutKey, AKeyThatCannotBeOpenedGivesMissingAndLarge) {
  // A registry without the WindowMetrics key stands in for one where opening it fails.
  registry::RegistryHive empty;
  registry::SetRegistryApi(&empty);
  auto& shared = registry::cRegistry::Shared();
  shared = registry::RegistryState{};
  const AppliedDpi dpi = platform::RegistryDisplaySettings().ReadAppliedDpi();
  EXPECT_EQ(dpi.kind, AppliedDpi::Kind::Missing);
  EXPECT_EQ(table::ChooseLayoutMode(dpi), Layout::Large);
  EXPECT_EQ(shared.KeyHandle, 0u);
  // The EXPECTs above are not fatal, so the swap is always undone and the shared state cleared
  // before the next test.
  registry::SetRegistryApi(nullptr);
  shared = registry::RegistryState{};
}

// ---- desktop shortcut ----

const char kFolder[] = "C:\\Documents and Settings\\All Users\\Desktop";

std::string RunningExecutable() {
  // The buffer is zeroed and one char longer than the size passed in, so the path stays
  // NUL-terminated even if it is cut short.
  char path[MAX_PATH + 1] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return path;
}

// Any attributes count as existing, so files and folders both pass.
bool Exists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

// The target of a saved link, read back through the shell's link object.
std::optional<std::string> LinkTarget(const std::string& file) {
  // Each byte becomes one wide character, which keeps an ASCII path unchanged.
  std::wstring wide(file.begin(), file.end());
  std::optional<std::string> target;
  // S_FALSE (COM already initialized on this thread) still counts as success and is balanced by
  // CoUninitialize; on a real failure the uninitialize is skipped.
  const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IShellLinkA* link = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                 reinterpret_cast<void**>(&link)))) {
    IPersistFile* persist = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)))) {
      char path[MAX_PATH + 1] = {};
      if (SUCCEEDED(persist->Load(wide.c_str(), STGM_READ)) &&
          SUCCEEDED(link->GetPath(path, MAX_PATH, nullptr, SLGP_RAWPATH))) {
        target = path;
      }
      persist->Release();
    }
    link->Release();
  }
  if (SUCCEEDED(init)) CoUninitialize();
  return target;
}

class DesktopShortcutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only a throwaway prefix is changed: on a real Windows desktop the folder may exist and
    // hold a user's shortcut.
    hadFolder_ = Exists(kFolder);
    // hadFolder_ is set before the skip because TearDown still runs after GTEST_SKIP and must
    // leave an existing folder alone.
    if (hadFolder_) GTEST_SKIP() << kFolder << " exists already; not touching it";
  }
  void TearDown() override {
    if (hadFolder_) return;
    // The link is deleted first, then the folders innermost first; RemoveDirectoryA removes only
    // empty folders, so anything else inside them survives.
    DeleteFileA(platform::WindowsDesktopShortcut::kLinkPath);
    RemoveDirectoryA(kFolder);
    RemoveDirectoryA("C:\\Documents and Settings\\All Users");
    RemoveDirectoryA("C:\\Documents and Settings");
  }
  bool hadFolder_ = false;
};

TEST_F(DesktopShortcutTest, WritesALinkToTheRunningExecutableWhereTheFolderExists) {
  // CreateDirectoryA fails on a folder that already exists, so these asserts also stop the test if
  // a parent folder is already present.
  ASSERT_TRUE(CreateDirectoryA("C:\\Documents and Settings", nullptr));
  ASSERT_TRUE(CreateDirectoryA("C:\\Documents and Settings\\All Users", nullptr));
  ASSERT_TRUE(CreateDirectoryA(kFolder, nullptr));
  platform::WindowsDesktopShortcut shortcut;
  shortcut.Write();
  ASSERT_TRUE(Exists(platform::WindowsDesktopShortcut::kLinkPath));
  const auto target = LinkTarget(platform::WindowsDesktopShortcut::kLinkPath);
  ASSERT_TRUE(target.has_value());
  // The comparison ignores case because Windows paths are case-insensitive.
  EXPECT_EQ(lstrcmpiA(target->c_str(), RunningExecutable().c_str()), 0) << *target << " vs " << RunningExecutable();

  // Every start writes it again over the old one.
  shortcut.Write();
  // A second write must replace the first link and still leave one that can be read back.
  EXPECT_TRUE(LinkTarget(platform::WindowsDesktopShortcut::kLinkPath).has_value());
}

TEST_F(DesktopShortcutTest, GoesOnSilentlyWithoutTheFolder) {
  // SetUp skipped this test if the folder already existed, so this precondition checks that
  // nothing else created it.
  ASSERT_FALSE(Exists(kFolder));
  platform::WindowsDesktopShortcut().Write();
  EXPECT_FALSE(Exists(platform::WindowsDesktopShortcut::kLinkPath));
  EXPECT_FALSE(Exists(kFolder)) << "no folder is made for it";
}

}  // namespace
