// The in-memory hive: the registry behaviour the class relies on, and its .reg text exchange.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/registry/registry_hive.h"
#include "registry_test_support.h"

namespace registry {
namespace {

using testing::Bytes;
using testing::Plant;
using testing::Stored;
using testing::StoredValue;

// Creates or opens `path` under the given root with the requested access, and records a failure
// without stopping the test. It returns whatever handle CreateKeyEx left in `key`, which starts at
// 0. The caller closes the handle it gets.
HKey Create(RegistryHive& hive, std::int32_t root, const char* path, std::uint32_t access = kKeyAllAccessBits) {
  HKey key = 0;
  EXPECT_EQ(hive.CreateKeyEx(RootKey(root), path, 0, "", kOptionNonVolatile, access, nullptr, &key, nullptr), kSuccess);
  return key;
}

TEST(RegistryHive, KeysIgnoreCaseKeepTheirSpellingAndCreateTheirParents) {
  RegistryHive hive;
  std::uint32_t disposition = 0;
  HKey key = 0;
  ASSERT_EQ(hive.CreateKeyEx(RootKey(kHKeyCurrentUser), "Software\\Tarot\\Deck", 0, "", 0, kKeyAllAccessBits, nullptr,
                             &key, &disposition),
            kSuccess);
  // The first creation reports disposition 1. The same path in other letter case then reports 2,
  // which shows the lookup matched the existing key instead of making a second one.
  EXPECT_EQ(disposition, 1u);
  hive.CloseKey(key);
  ASSERT_EQ(hive.CreateKeyEx(RootKey(kHKeyCurrentUser), "SOFTWARE\\tarot\\DECK", 0, "", 0, kKeyAllAccessBits, nullptr,
                             &key, &disposition),
            kSuccess);
  EXPECT_EQ(disposition, 2u);
  hive.CloseKey(key);
  EXPECT_TRUE(testing::KeyPresent(hive, kHKeyCurrentUser, "software\\TAROT"));
  // A doubled separator and a trailing backslash still reach the key, so such paths are tolerated
  // on lookup.
  EXPECT_TRUE(testing::KeyPresent(hive, kHKeyCurrentUser, "Software\\\\Tarot\\Deck\\"));
  EXPECT_FALSE(testing::KeyPresent(hive, kHKeyCurrentUser, "Software\\Tarot\\Cups"));

  HKey software = 0;
  ASSERT_EQ(hive.OpenKeyEx(RootKey(kHKeyCurrentUser), "software", 0, kKeyEnumerateSubKeys, &software), kSuccess);
  char name[16];
  ASSERT_EQ(hive.EnumKey(software, 0, name, sizeof name), kSuccess);
  // Enumeration gives the spelling from the first creation, "Tarot", not the "tarot" used on the
  // second call.
  EXPECT_STREQ(name, "Tarot");
  hive.CloseKey(software);

  // A leading backslash is refused with kBadPathname, and the out handle stays 0.
  EXPECT_EQ(hive.OpenKeyEx(RootKey(kHKeyCurrentUser), "\\Software", 0, 1, &key), kBadPathname);
  EXPECT_EQ(key, 0u);
  // Handle 0 is neither a root nor an open key.
  EXPECT_EQ(hive.OpenKeyEx(0, "Software", 0, 1, &key), kInvalidHandle);
  // A single 256-character name is refused; the format-error test shows 255 as the limit in the
  // text form.
  EXPECT_EQ(hive.OpenKeyEx(RootKey(kHKeyCurrentUser), std::string(256, 'x').c_str(), 0, 1, &key), kInvalidParameter);
}

TEST(RegistryHive, ClassesRootIsTheMachineClassesKey) {
  RegistryHive hive;
  // A value written through the classes root is found under HKLM\Software\Classes, and with a name
  // in different case.
  ASSERT_EQ(Plant(hive, kHKeyClassesRoot, ".vvr", "", kRegSz, Bytes("Reading")), kSuccess);
  EXPECT_EQ(Stored(hive, kHKeyLocalMachine, "Software\\Classes\\.VVR", ""), (StoredValue{kRegSz, Bytes("Reading")}));
}

TEST(RegistryHive, QueryGivesSizeThenDataAndReportsSmallBuffersAndMissingValues) {
  RegistryHive hive;
  const HKey key = Create(hive, kHKeyCurrentUser, "K");
  const std::uint8_t data[] = {1, 2, 3, 4, 5};
  ASSERT_EQ(hive.SetValueEx(key, "Bin", kRegBinary, data, 5), kSuccess);

  std::uint32_t type = 0, size = 0;
  // With a null buffer, only the type and the size are reported: 5 bytes here.
  EXPECT_EQ(hive.QueryValueEx(key, "bin", &type, nullptr, &size), kSuccess);
  EXPECT_EQ(type, kRegBinary);
  EXPECT_EQ(size, 5u);
  std::uint8_t buffer[8] = {};
  size = 4;
  // A 4-byte buffer for 5 bytes of data gives kMoreData, and the size is raised to the 5 bytes
  // needed.
  EXPECT_EQ(hive.QueryValueEx(key, "BIN", &type, buffer, &size), kMoreData);
  EXPECT_EQ(size, 5u);
  size = sizeof buffer;
  EXPECT_EQ(hive.QueryValueEx(key, "Bin", &type, buffer, &size), kSuccess);
  EXPECT_EQ(size, 5u);
  EXPECT_EQ(std::vector<std::uint8_t>(buffer, buffer + 5), std::vector<std::uint8_t>(data, data + 5));

  EXPECT_EQ(hive.QueryValueEx(key, "none", &type, nullptr, &size), kFileNotFound);
  // The empty name is the key's default value; it counts as missing until something sets it.
  EXPECT_EQ(hive.QueryValueEx(key, "", &type, nullptr, &size), kFileNotFound) << "an unset default value is missing";
  EXPECT_EQ(hive.DeleteValue(key, "none"), kFileNotFound);
  EXPECT_EQ(hive.DeleteValue(key, "bIn"), kSuccess);
  EXPECT_EQ(hive.QueryValueEx(key, "Bin", &type, nullptr, &size), kFileNotFound);
  hive.CloseKey(key);
}

TEST(RegistryHive, EnumerationFollowsCreationOrderAndEndsWith259) {
  RegistryHive hive;
  const HKey key = Create(hive, kHKeyCurrentUser, "K");
  // The names are created out of alphabetical order, so the expected order can only come from
  // creation order.
  for (const char* name : {"zeta", "Alpha", "mid"}) {
    hive.CloseKey(Create(hive, kHKeyCurrentUser, (std::string("K\\") + name).c_str()));
    // The length 2 covers "v" plus its terminating NUL.
    ASSERT_EQ(hive.SetValueEx(key, name, kRegSz, Bytes("v").data(), 2), kSuccess);
  }
  // Rewriting under another case and another type must keep the value in first place. Bytes("abc")
  // is 4 bytes: three characters and a NUL.
  ASSERT_EQ(hive.SetValueEx(key, "ZETA", kRegDword, Bytes("abc").data(), 4), kSuccess)
      << "rewriting keeps the value's place";
  std::vector<std::string> keys, values;
  char name[8];
  std::uint32_t i = 0;
  long rc;
  while ((rc = hive.EnumKey(key, i++, name, sizeof name)) == kSuccess) keys.emplace_back(name);
  EXPECT_EQ(rc, kNoMoreItems);
  // The size is reset before every call because EnumValue overwrites it with the name length. For
  // "zeta" that is 4, without the NUL, which is why it can build the string directly.
  for (i = 0;; ++i) {
    std::uint32_t size = sizeof name;
    rc = hive.EnumValue(key, i, name, &size);
    if (rc != kSuccess) break;
    values.emplace_back(name, size);
  }
  EXPECT_EQ(rc, kNoMoreItems);
  const std::vector<std::string> expected = {"zeta", "Alpha", "mid"};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(values, expected);

  // "zeta" plus its terminator needs 5 characters, one more than the buffer of 4.
  EXPECT_EQ(hive.EnumKey(key, 0, name, 4), kMoreData) << "'zeta' needs 5 characters";
  std::uint32_t size = 4;
  EXPECT_EQ(hive.EnumValue(key, 0, name, &size), kMoreData);
  KeyInfo info;
  ASSERT_EQ(hive.QueryInfoKey(key, &info), kSuccess);
  EXPECT_EQ(info.subKeyCount, 3u);
  EXPECT_EQ(info.valueCount, 3u);
  // Both maxima are 5, from "Alpha"; the lengths count characters without the NUL (zeta 4, mid 3).
  EXPECT_EQ(info.maxValueNameLength, 5u);
  EXPECT_EQ(info.maxSubKeyLength, 5u);
  hive.CloseKey(key);
}

TEST(RegistryHive, HandlesCarryTheirAccessAndLoseADeletedKey) {
  RegistryHive hive;
  hive.CloseKey(Create(hive, kHKeyCurrentUser, "A\\B"));
  HKey query = 0;
  ASSERT_EQ(hive.OpenKeyEx(RootKey(kHKeyCurrentUser), "A\\B", 0, kKeyQueryValue, &query), kSuccess);
  const std::uint8_t one[] = {1, 0, 0, 0};
  char name[8];
  // The handle was opened with query-only access, so writing a value and enumerating subkeys are
  // both refused, even though the key allows them.
  EXPECT_EQ(hive.SetValueEx(query, "x", kRegDword, one, 4), kAccessDenied);
  EXPECT_EQ(hive.EnumKey(query, 0, name, sizeof name), kAccessDenied);

  // A key that still has subkeys is refused with kAccessDenied rather than deleted with them.
  EXPECT_EQ(hive.DeleteKey(RootKey(kHKeyCurrentUser), "A"), kAccessDenied) << "a key with subkeys is not deleted";
  EXPECT_EQ(hive.DeleteKey(RootKey(kHKeyCurrentUser), "A\\missing"), kFileNotFound);
  EXPECT_EQ(hive.DeleteKey(RootKey(kHKeyCurrentUser), "a\\b"), kSuccess);
  std::uint32_t size = 0;
  // The handle opened earlier outlives its key; using it now reports kKeyDeleted instead of
  // reaching any key.
  EXPECT_EQ(hive.QueryValueEx(query, "x", nullptr, nullptr, &size), kKeyDeleted);
  // Only `query` is counted: the handle from Create was closed as soon as it was made.
  EXPECT_EQ(hive.OpenHandleCount(), 1u);
  EXPECT_EQ(hive.CloseKey(query), kSuccess);
  EXPECT_EQ(hive.CloseKey(query), kInvalidHandle);
  // Closing a root handle succeeds and leaves the open-handle count as it was.
  EXPECT_EQ(hive.CloseKey(RootKey(kHKeyCurrentUser)), kSuccess);
  EXPECT_EQ(hive.OpenHandleCount(), 0u);
}

TEST(RegistryHive, ExpandsKnownEnvironmentReferencesAndReportsTheSizeNeeded) {
  setenv("VV_HIVE_TEST", "abc", 1);
  RegistryHive hive;
  // The unset variable and the lone trailing percent sign both stay as written.
  const char* text = "x%VV_HIVE_TEST%y%VV_HIVE_UNSET%z%";
  const std::string expanded = "xabcy%VV_HIVE_UNSET%z%";
  // With no buffer, the call returns the size including the terminator: 22 expanded characters
  // plus 1, so 23.
  const std::uint32_t needed = hive.ExpandEnvironment(text, nullptr, 0);
  EXPECT_EQ(needed, expanded.size() + 1);
  std::vector<char> small(needed - 1, '#');
  // A buffer one short still returns 23 and leaves the buffer untouched.
  EXPECT_EQ(hive.ExpandEnvironment(text, small.data(), needed - 1), needed);
  EXPECT_EQ(small.front(), '#') << "nothing written into a buffer that is too small";
  std::vector<char> buffer(needed);
  EXPECT_EQ(hive.ExpandEnvironment(text, buffer.data(), needed), needed);
  EXPECT_EQ(std::string(buffer.data()), expanded);
}

// The sample mixes CRLF and bare LF line endings, a comment line, escaped quotes and backslashes,
// a hex list continued onto the next line, a hex(2) string, an empty hex value and a classes-root
// section.
const char kGoodFile[] =
    "REGEDIT4\r\n"
    "\r\n"
    "; made by hand\r\n"
    "[HKEY_CURRENT_USER\\Control Panel\\Desktop\\WindowMetrics]\r\n"
    "\"AppliedDPI\"=dword:00000078\r\n"
    "@=\"default \\\"quoted\\\" C:\\\\cards\\\\\"\r\n"
    "\"Bin\"=hex:00,01,fe,\\\r\n"
    "  ff\r\n"
    "\"Path\"=hex(2):25,50,41,54,48,25,00\r\n"
    "\"Empty\"=hex:\r\n"
    "\n"
    "[HKEY_CLASSES_ROOT\\.vvr]\n"
    "@=\"VeloraReading\"\n";

TEST(RegistryHive, LoadsRegeditTextAndSavesItBackUnchanged) {
  RegistryHive hive;
  hive.LoadRegText(kGoodFile);
  const std::string metrics = "Control Panel\\Desktop\\WindowMetrics";
  // Value names are found in any case. The dword 00000078 is stored as four little-endian bytes.
  EXPECT_EQ(Stored(hive, kHKeyCurrentUser, metrics, "applieddpi"), (StoredValue{kRegDword, {0x78, 0, 0, 0}}));
  EXPECT_EQ(Stored(hive, kHKeyCurrentUser, metrics, ""),
            (StoredValue{kRegSz, Bytes("default \"quoted\" C:\\cards\\")}));
  // The continuation joins "00,01,fe," with the "ff" on the next line.
  EXPECT_EQ(Stored(hive, kHKeyCurrentUser, metrics, "Bin"), (StoredValue{kRegBinary, {0, 1, 0xFE, 0xFF}}));
  EXPECT_EQ(Stored(hive, kHKeyCurrentUser, metrics, "Path"), (StoredValue{kRegExpandSz, Bytes("%PATH%")}));
  // "hex:" with no bytes gives an empty binary value, not a missing one.
  EXPECT_EQ(Stored(hive, kHKeyCurrentUser, metrics, "Empty"), (StoredValue{kRegBinary, {}}));
  EXPECT_EQ(Stored(hive, kHKeyLocalMachine, "SOFTWARE\\Classes\\.vvr", ""),
            (StoredValue{kRegSz, Bytes("VeloraReading")}));

  // Values the text form cannot hold as a quoted string go out as typed hex.
  ASSERT_EQ(Plant(hive, kHKeyUsers, "S-1\\Odd", "two\nlines", kRegSz, Bytes("a\nb")), kSuccess);
  // A type with no named constant in this test, holding 100 bytes. The round trip below checks
  // that it survives.
  ASSERT_EQ(Plant(hive, kHKeyUsers, "S-1\\Odd", "long", 11, std::vector<std::uint8_t>(100, 0xAB)), kSuccess);
  // A dword only two bytes long cannot be written as dword:, so the save must fall back to hex(4).
  ASSERT_EQ(Plant(hive, kHKeyUsers, "S-1\\Odd", "short dword", kRegDword, {1, 2}), kSuccess);
  // A line break in a value name has no text form at all, so the whole save throws.
  EXPECT_THROW(hive.SaveRegText(), std::runtime_error) << "a line break in a name cannot be saved";
  HKey odd = 0;
  ASSERT_EQ(hive.OpenKeyEx(RootKey(kHKeyUsers), "S-1\\Odd", 0, kKeyAllAccessBits, &odd), kSuccess);
  ASSERT_EQ(hive.DeleteValue(odd, "two\nlines"), kSuccess);
  // A line break in string data is fine: it goes out as hex(1) bytes, as checked below.
  ASSERT_EQ(hive.SetValueEx(odd, "text", kRegSz, Bytes("a\nb").data(), 4), kSuccess);
  hive.CloseKey(odd);

  const std::string saved = hive.SaveRegText();
  EXPECT_NE(saved.find("\"AppliedDPI\"=dword:00000078\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"text\"=hex(1):61,0a,62,00\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"short dword\"=hex(4):01,02\r\n"), std::string::npos) << saved;
  // Classes-root data is written once, under its HKLM path only.
  EXPECT_EQ(saved.find("HKEY_CLASSES_ROOT"), std::string::npos) << "written once, under HKLM";

  const auto file = std::filesystem::temp_directory_path() / "vv_hive_roundtrip.reg";
  hive.SaveRegFile(file);
  RegistryHive copy;
  copy.LoadRegFile(file);
  std::filesystem::remove(file);
  // A save, a load from file and a second save give identical text, so the round trip loses
  // nothing.
  EXPECT_EQ(copy.SaveRegText(), saved);
  EXPECT_EQ(Stored(copy, kHKeyUsers, "S-1\\Odd", "long"), (StoredValue{11, std::vector<std::uint8_t>(100, 0xAB)}));
}

TEST(RegistryHive, LoadDeletesKeysAndValuesMarkedWithAMinus) {
  RegistryHive hive;
  hive.LoadRegText(
      "REGEDIT4\n[HKEY_CURRENT_USER\\A\\B\\C]\n\"v\"=\"1\"\n[HKEY_CURRENT_USER\\A]\n\"w\"=\"2\"\n"
      "\"x\"=\"3\"\n");
  HKey c = 0;
  // The handle to C is opened before the deletion, to show what a surviving handle sees
  // afterwards.
  ASSERT_EQ(hive.OpenKeyEx(RootKey(kHKeyCurrentUser), "A\\B\\C", 0, 1, &c), kSuccess);
  // "[-…]" removes the key with its whole subtree, matched without regard to case, and "W"=-
  // removes the value stored as "w".
  hive.LoadRegText("REGEDIT4\n[-HKEY_CURRENT_USER\\a\\b]\n[HKEY_CURRENT_USER\\A]\n\"W\"=-\n");
  EXPECT_FALSE(testing::KeyPresent(hive, kHKeyCurrentUser, "A\\B"));
  EXPECT_FALSE(Stored(hive, kHKeyCurrentUser, "A", "w").has_value());
  EXPECT_TRUE(Stored(hive, kHKeyCurrentUser, "A", "x").has_value());
  std::uint32_t size = 0;
  EXPECT_EQ(hive.QueryValueEx(c, "v", nullptr, nullptr, &size), kKeyDeleted)
      << "a handle into a deleted tree no longer reaches it";
  hive.CloseKey(c);
}

// Every faulty text must throw HiveFormatError with a matching message and leave the hive exactly
// as it was.
TEST(RegistryHive, RefusesFaultyTextAsAWholeAndStaysAsItWas) {
  struct Case {
    const char* label;
    std::string text;
    const char* message;  // part of the error text
  };
  // The valid lines before each fault would change the hive if loading applied lines one by one.
  // Comparing against `before` proves that nothing is applied in part.
  const std::string head = "REGEDIT4\n[HKEY_CURRENT_USER\\Loaded]\n\"first\"=\"applied?\"\n";
  const std::vector<Case> cases = {
      {"empty file", "", "empty"},
      {"other header", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n", "REGEDIT4"},
      {"unknown root", head + "[HKEY_NOWHERE\\A]\n", "unknown root"},
      {"unclosed key line", head + "[HKEY_CURRENT_USER\\A\n", "']'"},
      {"empty key name", head + "[HKEY_CURRENT_USER\\A\\\\B]\n", "empty key name"},
      {"overlong key name", head + "[HKEY_CURRENT_USER\\" + std::string(256, 'k') + "]\n", "255"},
      {"too deep",
       head + "[HKEY_CURRENT_USER" +
           [] {
             std::string path;
             // 513 one-letter levels below the root, which the loader refuses as too deep.
             for (int i = 0; i < 513; ++i) path += "\\d";
             return path;
           }() +
           "]\n",
       "deeply"},
      {"deleting a root", head + "[-HKEY_CURRENT_USER]\n", "root"},
      {"value before any key", "REGEDIT4\n\"v\"=\"x\"\n", "key line"},
      {"value in a deleted key", head + "[-HKEY_CURRENT_USER\\A]\n\"v\"=\"x\"\n", "key line"},
      {"truncated text", head + "\"v\"=\"no end", "unterminated"},
      {"truncated name", head + "\"v", "unterminated"},
      {"truncated hex continuation", head + "\"v\"=hex:01,02,\\\n", "ends inside hex"},
      {"trailing comma", head + "\"v\"=hex:01,02,\n", "ends with ','"},
      {"bad hex", head + "\"v\"=hex:01,g0\n", "hex digit"},
      {"three-digit byte", head + "\"v\"=hex:123\n", "','"},
      {"bad hex type", head + "\"v\"=hex(zz):00\n", "hex(type)"},
      {"carriage return in a value name", head + "\"a\rb\"=dword:1\n", "value name"},
      {"long dword", head + "\"v\"=dword:000000001\n", "1 to 8"},
      {"bad dword", head + "\"v\"=dword:12x4\n", "hex digit"},
      {"unknown data", head + "\"v\"=qword:1\n", "unknown value data"},
      {"unknown escape", head + "\"v\"=\"a\\n\"\n", "escape"},
      {"junk after text", head + "\"v\"=\"a\" b\n", "after the closing quote"},
      {"missing equals", head + "\"v\" \"a\"\n", "'='"},
      {"stray line", head + "v=1\n", "unexpected"},
      {"NUL byte", head + std::string("\"v\"=\"a\0b\"\n", 11), "NUL"},
      {"oversized value",
       head + "\"v\"=hex:" +
           [] {
             std::string bytes;
             // The loop writes kMaxValueBytes + 1 bytes, one over the limit. The final comma is
             // popped so that the trailing-comma check does not fire first.
             for (std::size_t i = 0; i <= RegistryHive::kMaxValueBytes; ++i) bytes += "00,";
             bytes.pop_back();
             return bytes;
           }() +
           "\n",
       "too large"},
      {"oversized file", std::string("REGEDIT4\n") + std::string(RegistryHive::kMaxTextBytes, ';'), "larger"},
  };
  RegistryHive hive;
  // This is the baseline content that every refused load must leave untouched.
  hive.LoadRegText("REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"kept\"=dword:00000001\n");
  const std::string before = hive.SaveRegText();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    try {
      hive.LoadRegText(c.text);
      // Reaching this line means the faulty text was accepted.
      ADD_FAILURE() << "accepted";
    } catch (const HiveFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(hive.SaveRegText(), before);
  }
  // A missing file is reported with the same exception type as faulty text.
  EXPECT_THROW(hive.LoadRegFile(std::filesystem::temp_directory_path() / "vv_no_such_file.reg"), HiveFormatError);
}

TEST(RegistryHive, FormatErrorsNameTheLine) {
  RegistryHive hive;
  try {
    hive.LoadRegText("REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\n\"v\"=dword:xyz\n");
    FAIL() << "accepted";
  } catch (const HiveFormatError& e) {
    EXPECT_EQ(e.line(), 4u);
    // The message puts "line N: " in front of the fault description.
    EXPECT_EQ(std::string(e.what()), "line 4: bad hex digit in a dword");
  }
}

}  // namespace
}  // namespace registry
