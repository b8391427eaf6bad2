// The registry class against whichever registry the build has: the in-memory hive on Linux,
// the real registry on Windows (Wine's, in the cross build's test run).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/registry/c_registry.h"
#include "platform/registry/registry_api.h"
#include "registry_test_support.h"

#ifdef _WIN32
#include <windows.h>
#else
#include "platform/registry/registry_hive.h"
#endif

namespace registry {
namespace {

using testing::Bytes;
using testing::KeyPresent;
using testing::Plant;
using testing::Stored;
using testing::StoredValue;

// Every test works below this key under HKEY_CURRENT_USER, and ClearTestKeys removes its whole
// tree before and after each test, so no value carries over between tests.
const std::string kTestKey = "Software\\VeloraVudoveTest";
// Error descriptions print the class key as a signed decimal number. A class key of 0 appears as
// '0', so expected descriptions are built from this text rather than from a name.
const std::string kHkcu = "-2147483647";  // HKEY_CURRENT_USER as the descriptions show it
// This is the Source that ExpectError expects on every RegistryError unless a case passes another
// one.
const std::string kSource = "vv_registry_tests.cRegistry";
// The association tests register this class and the extension below it. ClearTestKeys deletes both
// under HKEY_LOCAL_MACHINE\SOFTWARE\Classes and under HKEY_CLASSES_ROOT.
const std::string kClass = "VeloraVudoveTest.Reading";
const std::string kExtension = "vvtest";

// Sets a process environment variable so that expansion of expandable text can find it. The 1
// passed to setenv overwrites any existing value.
void SetEnvironment(const char* name, const char* value) {
#ifdef _WIN32
  SetEnvironmentVariableA(name, value);
#else
  setenv(name, value, 1);
#endif
}

// Each test gets a registry holding only the marker value, shared cRegistry settings back at their
// defaults, and no leftover class registrations.
class RegistryClassTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef _WIN32
    // A fresh in-memory hive per test gives every test an empty registry. The hive also counts
    // open handles, which later tests check.
    hive_ = std::make_unique<RegistryHive>();
    SetRegistryApi(hive_.get());
#endif
    // Clearing is still needed on Windows, where the real registry keeps keys from earlier runs.
    ClearTestKeys();
    // cRegistry settings live in one shared state, so they must be reset here or they would leak
    // between tests.
    cRegistry::Shared() = RegistryState{};
    // The marker makes the test key exist, so OpenForReading on it can succeed. The ASSERT stops
    // the test if planting fails.
    ASSERT_EQ(Plant(api(), kHKeyCurrentUser, kTestKey, "marker", kRegSz, Bytes("x")), kSuccess);
  }

  void TearDown() override {
    auto& s = cRegistry::Shared();
    // A handle left in the shared state is closed before the state is reset, because resetting it
    // would lose the handle.
    if (s.KeyHandle != 0) api().CloseKey(s.KeyHandle);
    s = RegistryState{};
    ClearTestKeys();
    // This comes after ClearTestKeys, which still goes through api().
    SetRegistryApi(nullptr);
  }

  // Returns whichever API is installed at the moment, so after SetRegistryApi(&failing) it returns
  // the wrapper.
  static RegistryApi& api() { return CurrentRegistryApi(); }

  void ClearTestKeys() {
    testing::DeleteTree(api(), kHKeyCurrentUser, kTestKey);
    // Both the class key and the ".vvtest" extension key are removed under both class roots,
    // because the association methods write to both.
    for (const auto& k : {kClass, "." + kExtension}) {
      testing::DeleteTree(api(), kHKeyLocalMachine, "SOFTWARE\\Classes\\" + k);
      testing::DeleteTree(api(), kHKeyClassesRoot, k);
    }
  }

  // Opens the test key (or a key below it) into the shared KeyHandle, as start-up does.
  void OpenForReading(const std::string& below = "") {
    const std::string path = below.empty() ? kTestKey : kTestKey + "\\" + below;
    // The key is opened with query-value access only. The handle goes straight into the shared
    // KeyHandle, which is where Value() reads from.
    ASSERT_EQ(
        api().OpenKeyEx(RootKey(kHKeyCurrentUser), path.c_str(), 0, kKeyQueryValue, &cRegistry::Shared().KeyHandle),
        kSuccess);
  }

  // Points the class at the test key for writing.
  void Target(const std::string& below = "") {
    // Writes, existence checks and listings open their own key from ClassKey and SectionKey, so
    // pointing the class at the test key is enough.
    reg.ClassKey(kHKeyCurrentUser);
    reg.SectionKey(below.empty() ? kTestKey : kTestKey + "\\" + below);
  }

  std::optional<StoredValue> StoredTest(const std::string& name, const std::string& below = "") {
    // Reads the raw type and bytes through the API, bypassing cRegistry, so tests see what
    // actually reached the registry. It gives nullopt when the value is absent.
    return Stored(api(), kHKeyCurrentUser, below.empty() ? kTestKey : kTestKey + "\\" + below, name);
  }

  // A call that returns normally is recorded as a non-fatal failure and the test continues. Any
  // exception other than RegistryError propagates and fails the test.
  static void ExpectError(const std::function<void()>& call, std::int32_t number, const std::string& description,
                          const std::string& source = kSource) {
    try {
      call();
      ADD_FAILURE() << "no RegistryError raised; expected " << number << " " << description;
    } catch (const RegistryError& e) {
      EXPECT_EQ(e.Number(), number);
      EXPECT_EQ(e.Description(), description);
      EXPECT_EQ(e.Source(), source);
    }
  }

#ifndef _WIN32
  // Exists only where the in-memory hive is used, so that tests can read OpenHandleCount.
  std::unique_ptr<RegistryHive> hive_;
#endif
  // Because settings are shared, this instance and any other cRegistry see the same ClassKey,
  // SectionKey, ValueKey, ValueType, Default and KeyHandle.
  cRegistry reg;
};

TEST_F(RegistryClassTest, SettingsAreSharedByAllInstances) {
  cRegistry one;
  one.ClassKey(kHKeyLocalMachine);
  one.SectionKey("A\\B");
  one.ValueKey("Name");
  // Five is stored and read back unchanged, so setting ValueType performs no check or conversion.
  one.ValueType(5);
  one.Default(std::string("fallback"));
  cRegistry two;
  EXPECT_EQ(two.ClassKey(), kHKeyLocalMachine);
  EXPECT_EQ(two.SectionKey(), "A\\B");
  EXPECT_EQ(two.ValueKey(), "Name");
  EXPECT_EQ(two.ValueType(), 5);
  EXPECT_EQ(two.Default(), Variant(std::string("fallback")));
  EXPECT_EQ(cRegistry::Shared().SectionKey, "A\\B");
}

// The raw registry type and bytes to plant, and the Variant that Value() must then give.
struct ReadCase {
  const char* label;
  std::uint32_t type;
  std::vector<std::uint8_t> data;
  Variant expected;
};

TEST_F(RegistryClassTest, ValueReadGivesEachTypeInItsKindAndRecordsTheType) {
  // Dwords are little-endian, so {0x01,0x02} gives 0x0201 = 513. Big-endian {0x80,0,0,1} becomes a
  // negative int32. Binary reads gain a trailing zero byte: {1,2,0xFF} gives {1,2,0xFF,0} and
  // empty gives {0}. Type 11, which has no named constant here, reads as binary too. Multi text
  // keeps its inner NULs but drops the last one, so 6 bytes give 5 characters.
  const std::vector<ReadCase> cases = {
      {"dword", kRegDword, {0x60, 0, 0, 0}, std::int32_t{96}},
      {"negative dword", kRegDword, {0xFE, 0xFF, 0xFF, 0xFF}, std::int32_t{-2}},
      {"short dword", kRegDword, {0x01, 0x02}, std::int32_t{0x0201}},
      {"big-endian dword", kRegDwordBigEndian, {0, 0, 0, 0x60}, std::int32_t{96}},
      {"big-endian high byte", kRegDwordBigEndian, {0x80, 0, 0, 1}, static_cast<std::int32_t>(0x80000001u)},
      {"text", kRegSz, Bytes("Velora"), std::string("Velora")},
      {"empty text", kRegSz, Bytes(""), std::string()},
      {"text of no bytes", kRegSz, {}, std::string()},
      {"expandable of no bytes", kRegExpandSz, {}, std::string()},
      {"multi text of no bytes", kRegMultiSz, {}, std::string()},
      {"text without its NUL", kRegSz, Bytes("abc", false), std::string("abc")},
      {"multi text", kRegMultiSz, {'a', 0, 'b', 'c', 0, 0}, std::string("a\0bc\0", 5)},
      {"binary", kRegBinary, {1, 2, 0xFF}, ByteArray{1, 2, 0xFF, 0}},
      {"empty binary", kRegBinary, {}, ByteArray{0}},
      {"qword", 11, {1, 0, 0, 0, 0, 0, 0, 0}, ByteArray{1, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case plants its own value named by its label, so cases never overwrite each other.
    ASSERT_EQ(Plant(api(), kHKeyCurrentUser, kTestKey, c.label, c.type, c.data), kSuccess);
    OpenForReading();
    // Clearing ValueType first proves that the check below sees the type Value() recorded, not a
    // leftover.
    reg.ValueType(0);
    reg.ValueKey(c.label);
    EXPECT_EQ(reg.Value(), c.expected);
    EXPECT_EQ(reg.ValueType(), static_cast<std::int32_t>(c.type));
    // Closing and zeroing the handle on each pass keeps the next OpenForReading from leaking a
    // handle. TearDown would close only the last one.
    api().CloseKey(reg.KeyHandle());
    reg.KeyHandle(0);
  }
}

TEST_F(RegistryClassTest, ExpandableTextIsReadWithItsReferencesExpanded) {
  SetEnvironment("VV_REG_TEST_DIR", "C:\\Tarot");
  // Percent signs pair from the left. An unset reference stays verbatim, and a lone percent sign
  // is kept. So in the fourth case the unset pair consumes the first two signs, and the trailing
  // "VV_REG_TEST_DIR%" is never treated as a reference.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"%VV_REG_TEST_DIR%\\cards", "C:\\Tarot\\cards"},
      {"a%VV_REG_TEST_DIR%b%VV_REG_TEST_DIR%", "aC:\\TarotbC:\\Tarot"},
      {"%VV_REG_TEST_UNSET%\\x", "%VV_REG_TEST_UNSET%\\x"},
      {"%VV_REG_TEST_UNSET%VV_REG_TEST_DIR%", "%VV_REG_TEST_UNSET%VV_REG_TEST_DIR%"},
      {"100%", "100%"},
  };
  for (const auto& [stored, expected] : cases) {
    SCOPED_TRACE(stored);
    ASSERT_EQ(Plant(api(), kHKeyCurrentUser, kTestKey, "path", kRegExpandSz, Bytes(stored)), kSuccess);
    OpenForReading();
    reg.ValueKey("path");
    EXPECT_EQ(reg.Value(), Variant(expected));
    // ValueType reports the expandable type 2 even though the text comes back already expanded.
    EXPECT_EQ(reg.ValueType(), 2);
    api().CloseKey(reg.KeyHandle());
    reg.KeyHandle(0);
  }
}

// None of the three arrangements can read a value. Each must give back Default exactly as set and
// leave ValueType untouched.
TEST_F(RegistryClassTest, UnreadableValueGivesDefaultAndLeavesValueType) {
  ASSERT_EQ(Plant(api(), kHKeyCurrentUser, kTestKey, "there", kRegDword, {1, 0, 0, 0}), kSuccess);
  struct Case {
    const char* label;
    std::function<void()> arrange;
  };
  const std::vector<Case> cases = {
      {"missing value",
       [&] {
         OpenForReading();
         reg.ValueKey("absent");
       }},
      {"no key open",
       [&] {
         reg.KeyHandle(0);
         reg.ValueKey("there");
       }},
      {"key closed by KeyExists",
       [&] {
         OpenForReading();
         Target();
         // KeyExists closes the shared KeyHandle, so the read that follows finds no open key.
         reg.KeyExists();
         reg.ValueKey("there");
       }},
  };
  // An empty Variant, a string and an int16 each come back unchanged in kind, which shows Default
  // is returned as stored.
  for (const Variant& fallback : {Variant{}, Variant(std::string("Large")), Variant(std::int16_t{7})}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.label);
      reg.Default(fallback);
      // Three is preset so that an unchanged ValueType afterwards shows the failed read wrote
      // nothing to it.
      reg.ValueType(3);
      c.arrange();
      EXPECT_EQ(reg.Value(), fallback);
      EXPECT_EQ(reg.ValueType(), 3);
      // Only the missing-value case leaves a key open. Closing it here keeps the next
      // arrangement's state clean.
      if (reg.KeyHandle() != 0) api().CloseKey(reg.KeyHandle());
      reg.KeyHandle(0);
    }
  }
}

// A write is expandable when two percent signs have at least one character between them. "%%x%"
// qualifies through its last two signs, while "%%" and "a%%b" do not.
TEST_F(RegistryClassTest, TextWriteIsExpandableOnlyForAReferenceBetweenTwoPercentSigns) {
  const std::vector<std::pair<std::string, std::uint32_t>> cases = {
      {"%PATH%", kRegExpandSz}, {"x%y%", kRegExpandSz}, {"%a%", kRegExpandSz}, {"50%", kRegSz}, {"%%", kRegSz},
      {"a%%b", kRegSz},         {"%", kRegSz},          {"plain", kRegSz},     {"", kRegSz},    {"%%x%", kRegExpandSz},
  };
  // ValueType 1 and 2 give the same stored types, so the text alone decides between plain and
  // expandable.
  for (std::int32_t valueType : {1, 2}) {
    for (const auto& [text, type] : cases) {
      SCOPED_TRACE(text);
      Target();
      reg.ValueType(valueType);
      reg.ValueKey("text");
      reg.Value(text);
      EXPECT_EQ(StoredTest("text"), (StoredValue{type, Bytes(text)}));
      EXPECT_EQ(reg.ValueType(), valueType) << "writing leaves ValueType as it was";
      // LastValue records each successful write.
      EXPECT_EQ(reg.LastValue(), Variant(text));
    }
  }
}

TEST_F(RegistryClassTest, NumbersAndBytesAreWrittenAsTheirRegistryTypes) {
  struct Case {
    const char* label;
    std::int32_t valueType;
    Variant value;
    StoredValue stored;
  };
  // A 16-bit -2 is sign-extended to FE FF FF FF. ValueType 5 is still stored as a little-endian
  // dword. ValueType 1 with a number stores its decimal text.
  const std::vector<Case> cases = {
      {"dword", 4, std::int32_t{96}, {kRegDword, {0x60, 0, 0, 0}}},
      {"16-bit dword", 4, std::int16_t{-2}, {kRegDword, {0xFE, 0xFF, 0xFF, 0xFF}}},
      {"big-endian keeps its own order", 5, std::int32_t{96}, {kRegDword, {0x60, 0, 0, 0}}},
      {"binary", 3, ByteArray{0, 1, 0xFE}, {kRegBinary, {0, 1, 0xFE}}},
      {"empty binary", 3, ByteArray{}, {kRegBinary, {}}},
      {"number as text", 1, std::int32_t{-120}, {kRegSz, Bytes("-120")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The section "sub\deeper" does not exist beforehand. Reading it back afterwards shows that
    // the write creates the missing path.
    Target("sub\\deeper");
    reg.ValueType(c.valueType);
    reg.ValueKey(c.label);
    reg.Value(c.value);
    EXPECT_EQ(StoredTest(c.label, "sub\\deeper"), c.stored);
    EXPECT_EQ(reg.LastValue(), c.value);
    // A write opens and closes its own key, so the shared KeyHandle stays 0.
    EXPECT_EQ(reg.KeyHandle(), 0u);
  }
  // What was written reads back as the same kind.
  OpenForReading("sub\\deeper");
  reg.ValueKey("big-endian keeps its own order");
  EXPECT_EQ(reg.Value(), Variant(std::int32_t{96}));
  // The value written under ValueType 5 reads back as type 4, because it was stored as a plain
  // dword.
  EXPECT_EQ(reg.ValueType(), 4);
}

TEST_F(RegistryClassTest, FailedWritesRaiseTheirErrorAndStoreNothing) {
  struct Case {
    const char* label;
    std::int32_t classKey;
    std::int32_t valueType;
    Variant value;
    std::int32_t number;
    std::string description;
    std::string source;
  };
  const std::string section = kTestKey;
  // Builds the expected description from the class key text and the value shown as text.
  const auto described = [&](const std::string& classKey, const std::string& x) {
    return "Failed to set registry value Key: '" + classKey + "',Section: '" + section + "',Key: 'v' to value: '" + x +
           "'";
  };
  // A class key of 0 raises kErrRegistry. A value that cannot be converted to the chosen type
  // raises kErrSetValue, with true shown as "True" and an empty Variant as "". Text as binary
  // raises kErrRegistry with an empty description and source.
  const std::vector<Case> cases = {
      {"no such root", 0, 1, std::string("x"), kErrRegistry, described("0", "x"), kSource},
      {"text as dword", kHKeyCurrentUser, 4, std::string("96"), kErrSetValue, described(kHkcu, "96"), kSource},
      {"fraction as dword", kHKeyCurrentUser, 5, 1.5, kErrSetValue, described(kHkcu, "1.5"), kSource},
      {"empty as dword", kHKeyCurrentUser, 4, Variant{}, kErrSetValue, described(kHkcu, ""), kSource},
      {"multi text", kHKeyCurrentUser, 7, std::string("a"), kErrSetValue, described(kHkcu, "a"), kSource},
      {"no type", kHKeyCurrentUser, 0, true, kErrSetValue, described(kHkcu, "True"), kSource},
      {"text as binary", kHKeyCurrentUser, 3, std::string("01"), kErrRegistry, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    reg.ClassKey(c.classKey);
    reg.SectionKey(section);
    reg.ValueKey("v");
    reg.ValueType(c.valueType);
    // LastValue is seeded so the check below can prove that a failed write leaves it alone.
    cRegistry::Shared().LastValue = std::string("before");
    ExpectError([&] { reg.Value(c.value); }, c.number, c.description, c.source);
    // Not even an empty value is left behind by a failed write.
    EXPECT_FALSE(StoredTest("v").has_value());
    EXPECT_EQ(reg.LastValue(), Variant(std::string("before")));
    EXPECT_EQ(reg.KeyHandle(), 0u);
  }
}

TEST_F(RegistryClassTest, MembersThatOpenTheirOwnKeyLeaveItClosed) {
  ASSERT_EQ(Plant(api(), kHKeyCurrentUser, kTestKey, "dpi", kRegDword, {0x60, 0, 0, 0}), kSuccess);
  struct Case {
    const char* label;
    std::function<void()> call;
  };
  std::vector<std::string> names;
  std::int32_t count = 0;
  const std::vector<Case> cases = {
      {"KeyExists", [&] { EXPECT_TRUE(reg.KeyExists()); }},
      {"CreateKey", [&] { EXPECT_TRUE(reg.CreateKey()); }},
      {"EnumerateSections", [&] { EXPECT_TRUE(reg.EnumerateSections(names, count)); }},
      {"EnumerateValues", [&] { EXPECT_TRUE(reg.EnumerateValues(names, count)); }},
      {"Value write",
       [&] {
         reg.ValueType(1);
         reg.ValueKey("other");
         reg.Value(std::string("x"));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    OpenForReading();
    // The start-up handle is kept so it can be checked once the call has run.
    const HKey startupKey = reg.KeyHandle();
    Target();
    c.call();
    // The key that was open is not left dangling either.
    EXPECT_EQ(api().CloseKey(startupKey), kInvalidHandle);
    reg.ValueKey("dpi");
    reg.Default(std::string("closed"));
    // With no key open, the read falls back to Default, confirming KeyHandle was cleared as well
    // as closed.
    EXPECT_EQ(reg.Value(), Variant(std::string("closed")));
  }
#ifndef _WIN32
  // After all five cases the hive holds no open handle, so each call closed every key it opened.
  EXPECT_EQ(hive_->OpenHandleCount(), 0u);
#endif
}

TEST_F(RegistryClassTest, KeyExistsCreateKeyAndDeleteKey) {
  Target("a\\b\\c");
  // A missing section gives false without raising and leaves no handle open.
  EXPECT_FALSE(reg.KeyExists());
  EXPECT_EQ(reg.KeyHandle(), 0u);
  EXPECT_TRUE(reg.CreateKey());
  EXPECT_TRUE(KeyPresent(api(), kHKeyCurrentUser, kTestKey + "\\a\\b\\c"));
  EXPECT_TRUE(reg.CreateKey()) << "an existing key is simply opened";
  reg.SectionKey(kTestKey + "\\A\\B\\C");
  EXPECT_TRUE(reg.KeyExists()) << "key names ignore case";

  // Deleting a key that still has subkeys raises rather than deleting the tree. This description
  // carries no closing quote.
  ExpectError(
      [&] {
        reg.SectionKey(kTestKey + "\\a");
        reg.DeleteKey();
      },
      kErrRegistry, "Failed to delete registry Key: '" + kHkcu + "',Section: '" + kTestKey + "\\a");
  EXPECT_TRUE(KeyPresent(api(), kHKeyCurrentUser, kTestKey + "\\a\\b\\c")) << "a key with subkeys stays";
  reg.SectionKey(kTestKey + "\\a\\b\\c");
  // Deleting the leaf succeeds. Deleting it again raises, because the key is gone.
  EXPECT_TRUE(reg.DeleteKey());
  EXPECT_FALSE(reg.KeyExists());
  ExpectError([&] { reg.DeleteKey(); }, kErrRegistry,
              "Failed to delete registry Key: '" + kHkcu + "',Section: '" + kTestKey + "\\a\\b\\c");

  // With class key 0, KeyExists just answers false, while CreateKey raises with a description
  // naming only the section.
  reg.ClassKey(0);
  reg.SectionKey("Nowhere");
  EXPECT_FALSE(reg.KeyExists());
  ExpectError([&] { reg.CreateKey(); }, kErrRegistry, "Failed to create registry Key: 'Nowhere");
}

TEST_F(RegistryClassTest, DeleteValueRemovesOneValueAndLeavesItsKeyOpenForReading) {
  ASSERT_EQ(Plant(api(), kHKeyCurrentUser, kTestKey, "gone", kRegSz, Bytes("1")), kSuccess);
  ASSERT_EQ(Plant(api(), kHKeyCurrentUser, kTestKey, "kept", kRegSz, Bytes("2")), kSuccess);
  Target();
  // Value names ignore case, so "GONE" removes "gone".
  reg.ValueKey("GONE");
  EXPECT_TRUE(reg.DeleteValue());
  EXPECT_FALSE(StoredTest("gone").has_value());
  reg.ValueKey("kept");
  // No OpenForReading is needed here, because DeleteValue left its key in the shared KeyHandle.
  EXPECT_EQ(reg.Value(), Variant(std::string("2")));

  reg.ValueKey("gone");
  ExpectError([&] { reg.DeleteValue(); }, kErrRegistry,
              "Failed to delete registry Key: '" + kHkcu + "',Section: '" + kTestKey + "',Key: 'gone");
  reg.SectionKey(kTestKey + "\\missing");
  // A missing section makes the open fail before any delete, and the key is not created as a side
  // effect.
  ExpectError([&] { reg.DeleteValue(); }, kErrRegistry,
              "Failed to open key '" + kHkcu + "',Section: '" + kTestKey + "\\missing' for delete access");
  EXPECT_FALSE(KeyPresent(api(), kHKeyCurrentUser, kTestKey + "\\missing"));
}

TEST_F(RegistryClassTest, EnumerationsListSubkeysAndValueNames) {
  // Names in alphabetical order: the real registry lists subkeys sorted, the hive in order of
  // creation, and both agree on these.
  const std::string longKey = "c" + std::string(254, 'k');
  const std::string longValue = "z" + std::string(299, 'v');
  for (const auto& name : {std::string("a1"), std::string("B2")}) {
    ASSERT_EQ(Plant(api(), kHKeyCurrentUser, kTestKey + "\\list\\" + name, "", kRegSz, Bytes("")), kSuccess);
  }
  {
    // Created below an open parent: some registries limit a whole path given to the ANSI
    // functions to 260 characters.
    HKey list = 0, child = 0;
    // The parent is opened with all access, then the long child is created relative to it.
    ASSERT_EQ(api().OpenKeyEx(RootKey(kHKeyCurrentUser), (kTestKey + "\\list").c_str(), 0, kKeyAllAccessBits, &list),
              kSuccess);
    ASSERT_EQ(api().CreateKeyEx(list, longKey.c_str(), 0, "", kOptionNonVolatile, kKeyAllAccessBits, nullptr, &child,
                                nullptr),
              kSuccess);
    api().CloseKey(child);
    api().CloseKey(list);
  }
  // The empty name is the key's default value, and it is listed like any other name.
  for (const auto& name : {std::string(""), std::string("first"), std::string("Second"), longValue}) {
    ASSERT_EQ(Plant(api(), kHKeyCurrentUser, kTestKey + "\\list", name, kRegSz, Bytes("v")), kSuccess);
  }
  // The lists are pre-filled with "stale" and count is set to -1, to prove that enumeration
  // replaces the list and sets count rather than appending.
  std::vector<std::string> names = {"stale"};
  std::int32_t count = -1;
  Target("list");
  EXPECT_TRUE(reg.EnumerateSections(names, count));
  EXPECT_EQ(names, (std::vector<std::string>{"a1", "B2", longKey}));
  EXPECT_EQ(count, 3);
  names = {"stale"};
  EXPECT_TRUE(reg.EnumerateValues(names, count));
  EXPECT_EQ(names, (std::vector<std::string>{"", "first", "Second", longValue}));
  EXPECT_EQ(count, 4);

  // An empty key and a missing key both give true and empty lists.
  for (const char* below : {"list\\a1", "no such key"}) {
    SCOPED_TRACE(below);
    Target(below);
    names = {"stale"};
    count = -1;
    EXPECT_TRUE(reg.EnumerateSections(names, count));
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(count, 0);
    names = {"stale"};
    count = -1;
    EXPECT_TRUE(reg.EnumerateValues(names, count));
    // "list\a1" holds one value, the empty-named one planted with it. It has no subkeys.
    EXPECT_EQ(names.size(), below == std::string("list\\a1") ? 1u : 0u);
    EXPECT_EQ(count, static_cast<std::int32_t>(names.size()));
  }
}

// Passes every call to the registry underneath, except that listing fails unexpectedly.
class FailingListings : public RegistryApi {
 public:
  // Every call is forwarded to the wrapped API except EnumKey and EnumValue, which throw.
  explicit FailingListings(RegistryApi& real) : real_(real) {}
  long OpenKeyEx(HKey k, const char* s, std::uint32_t o, std::uint32_t a, HKey* r) override {
    return real_.OpenKeyEx(k, s, o, a, r);
  }
  long CreateKeyEx(HKey k, const char* s, std::uint32_t r, const char* c, std::uint32_t o, std::uint32_t a,
                   const void* sec, HKey* out, std::uint32_t* d) override {
    return real_.CreateKeyEx(k, s, r, c, o, a, sec, out, d);
  }
  long QueryValueEx(HKey k, const char* n, std::uint32_t* t, std::uint8_t* d, std::uint32_t* s) override {
    return real_.QueryValueEx(k, n, t, d, s);
  }
  long SetValueEx(HKey k, const char* n, std::uint32_t t, const std::uint8_t* d, std::uint32_t s) override {
    return real_.SetValueEx(k, n, t, d, s);
  }
  long DeleteKey(HKey k, const char* s) override { return real_.DeleteKey(k, s); }
  long DeleteValue(HKey k, const char* n) override { return real_.DeleteValue(k, n); }
  // The exception's message becomes the RegistryError description, as the test below expects.
  long EnumKey(HKey, std::uint32_t, char*, std::uint32_t) override { throw std::runtime_error("subkeys lost"); }
  long QueryInfoKey(HKey k, KeyInfo* i) override { return real_.QueryInfoKey(k, i); }
  long EnumValue(HKey, std::uint32_t, char*, std::uint32_t*) override { throw std::runtime_error("values lost"); }
  long CloseKey(HKey k) override { return real_.CloseKey(k); }
  std::uint32_t ExpandEnvironment(const char* s, char* d, std::uint32_t n) override {
    return real_.ExpandEnvironment(s, d, n);
  }

 private:
  RegistryApi& real_;
};

TEST_F(RegistryClassTest, UnexpectedFailuresWhileListingRaiseTheirOwnDescription) {
  // Gives the test key a subkey to list, next to its marker value.
  ASSERT_EQ(Plant(api(), kHKeyCurrentUser, kTestKey + "\\sub", "v", kRegSz, Bytes("x")), kSuccess);
  RegistryApi& real = api();
  FailingListings failing(real);
  // The real API is kept so it can be reinstalled before this stack object goes away and TearDown
  // calls api().
  SetRegistryApi(&failing);
  std::vector<std::string> names;
  std::int32_t count = 0;
  Target();
  // The number depends on which listing failed. The source is the default kSource.
  ExpectError([&] { reg.EnumerateSections(names, count); }, kErrEnumerateSections, "subkeys lost");
  // The key opened for listing is released even when listing throws.
  EXPECT_EQ(reg.KeyHandle(), 0u);
  ExpectError([&] { reg.EnumerateValues(names, count); }, kErrEnumerateValues, "values lost");
  EXPECT_EQ(reg.KeyHandle(), 0u);
  SetRegistryApi(&real);
#ifndef _WIN32
  EXPECT_EQ(hive_->OpenHandleCount(), 0u) << "the keys opened for listing were closed";
#endif
}

// The default value of every key of a class registration, under both roots.
void ExpectClassValue(const std::string& key, const std::optional<std::string>& text) {
  // A class registration is checked under HKEY_CLASSES_ROOT and under
  // HKEY_LOCAL_MACHINE\SOFTWARE\Classes.
  for (const auto& [root, path] :
       {std::pair{kHKeyClassesRoot, key}, std::pair{kHKeyLocalMachine, "SOFTWARE\\Classes\\" + key}}) {
    SCOPED_TRACE(path);
    const auto stored = Stored(CurrentRegistryApi(), root, path, "");
    // nullopt demands that the whole key be absent, not merely that it lack a default value.
    if (!text) {
      EXPECT_FALSE(KeyPresent(CurrentRegistryApi(), root, path));
    } else {
      EXPECT_EQ(stored, (StoredValue{kRegSz, Bytes(*text)}));
    }
  }
}

TEST_F(RegistryClassTest, ExeAssociationWritesItsKeysUnderBothClassRoots) {
  // The path is trimmed of spaces and quoted. Empty texts give default labels such as "&Open" and
  // "&Install vvtest", and icon index 0 writes DefaultIcon with ",0".
  reg.CreateEXEAssociation("  C:\\Program Files\\Vudove\\vv.exe  ", kClass, "Tarot reading", kExtension, "", true, "",
                           true, "", true, "", 0);
  const std::string e = "\"C:\\Program Files\\Vudove\\vv.exe\"";
  ExpectClassValue("." + kExtension, kClass);
  ExpectClassValue(kClass, "Tarot reading");
  ExpectClassValue(kClass + "\\shell\\open", "&Open");
  ExpectClassValue(kClass + "\\shell\\open\\command", e + " \"%1\"");
  ExpectClassValue(kClass + "\\shell\\print", "&Print");
  ExpectClassValue(kClass + "\\shell\\print\\command", e + " /p \"%1\"");
  ExpectClassValue(kClass + "\\shell\\add", "&Install " + kExtension);
  ExpectClassValue(kClass + "\\shell\\add\\command", e + " /a \"%1\"");
  ExpectClassValue(kClass + "\\shell\\new", "&New");
  ExpectClassValue(kClass + "\\shell\\new\\command", e + " /n \"%1\"");
  ExpectClassValue(kClass + "\\DefaultIcon", e + ",0");
  // The last write went to HKEY_LOCAL_MACHINE; the section is given back.
  EXPECT_EQ(reg.ClassKey(), kHKeyLocalMachine);
  EXPECT_EQ(reg.SectionKey(), kClass + "\\DefaultIcon");
  // The association leaves ValueType at 1 and ValueKey empty in the shared settings.
  EXPECT_EQ(reg.ValueType(), 1);
  EXPECT_EQ(reg.ValueKey(), "");
}

TEST_F(RegistryClassTest, ExeAssociationKeepsQuotesAndWritesOnlyTheChosenCommands) {
  // A path that is already quoted is kept as given. The false flags skip print, add and new, and
  // icon -1 writes no DefaultIcon.
  reg.CreateEXEAssociation("\"C:\\vv.exe\"", kClass, "Reading", kExtension, "Read it", false, "Print it", false,
                           "New one", false, "Add it", -1);
  ExpectClassValue(kClass + "\\shell\\open", "Read it");
  ExpectClassValue(kClass + "\\shell\\open\\command", "\"C:\\vv.exe\" \"%1\"");
  for (const char* absent : {"\\shell\\print", "\\shell\\add", "\\shell\\new", "\\DefaultIcon"}) {
    ExpectClassValue(kClass + absent, std::nullopt);
  }
  // An unquoted path gains quotes. Calling again on the same class adds the chosen commands and
  // the icon without disturbing the open command.
  reg.CreateEXEAssociation("C:\\vv.exe", kClass, "Reading", kExtension, "", true, "Print it", true, "New one", true,
                           "Add it", 3);
  ExpectClassValue(kClass + "\\shell\\open\\command", "\"C:\\vv.exe\" \"%1\"");
  ExpectClassValue(kClass + "\\shell\\print", "Print it");
  ExpectClassValue(kClass + "\\shell\\new", "New one");
  ExpectClassValue(kClass + "\\shell\\add", "Add it");
  ExpectClassValue(kClass + "\\DefaultIcon", "\"C:\\vv.exe\",3");
}

TEST_F(RegistryClassTest, AdditionalAssociationsTakeTriplesOfAnExistingClass) {
  reg.ClassKey(kHKeyClassesRoot);
  // Raises when the class has no registration yet, even with an empty list.
  ExpectError([&] { reg.CreateAdditionalEXEAssociations(kClass, {}); }, kErrAssociationClass,
              "Error - attempt to create additional associations before class defined.");

  reg.CreateEXEAssociation("C:\\vv.exe", kClass, "Reading", kExtension);
  const std::string items =
      "Invalid parameter list passed to CreateAdditionalEXEAssociations - expected "
      "Name/Text/Command";
  // A list whose length is not a multiple of three raises, and nothing is written under the class.
  for (std::size_t n : {1u, 2u, 4u, 5u}) {
    SCOPED_TRACE(n);
    std::vector<Variant> list(n, Variant(std::string("edit")));
    ExpectError([&] { reg.CreateAdditionalEXEAssociations(kClass, list); }, kErrAssociationItems, items);
    ExpectClassValue(kClass + "\\shell\\edit", std::nullopt);
  }

  // CreateEXEAssociation leaves ClassKey at HKEY_LOCAL_MACHINE, as the earlier test checks, so it
  // is set back to the classes root here.
  reg.ClassKey(kHKeyClassesRoot);
  // An empty list is a valid list of no triples and raises nothing.
  reg.CreateAdditionalEXEAssociations(kClass, {});
  reg.CreateAdditionalEXEAssociations(
      kClass, {std::string("edit"), std::string("&Edit"), std::string("vv.exe /e \"%1\""), std::string("spread"),
               std::int32_t{7}, std::string("vv.exe /s")});
  ExpectClassValue(kClass + "\\shell\\edit", "&Edit");
  ExpectClassValue(kClass + "\\shell\\edit\\command", "vv.exe /e \"%1\"");
  // A number in the text position is stored as its decimal text.
  ExpectClassValue(kClass + "\\shell\\spread", "7");
  ExpectClassValue(kClass + "\\shell\\spread\\command", "vv.exe /s");
}

}  // namespace
}  // namespace registry
