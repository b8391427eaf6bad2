/*
 * Carries out the registry class against whichever RegistryApi is current, keeping every setting,
 * the open key handle included, in one process-wide RegistryState. Most members open
 * ClassKey\SectionKey into KeyHandle through OpenInto, act on it and close it again through
 * CloseKeyHandle. The read form of Value instead uses whatever key is already open there. Writes
 * take their stored kind from ValueType, so callers set ValueType first, as the association
 * helpers do before each write through WriteClassValue. Failures are raised as RegistryError with
 * a number and a text naming the key.
 */
#include "platform/registry/c_registry.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace registry {

namespace {

// Value names run to 16383 characters.
constexpr std::size_t kLongestValueName = 16384;

// The error source is the executable's stem followed by ".cRegistry", or ".cRegistry" alone when
// no stem can be found.
std::string Source() { return ExecutableStem() + ".cRegistry"; }

std::string Decimal(std::int32_t n) { return std::to_string(n); }

// Only spaces are stripped, not tabs, and text made only of spaces gives "". For "  a b  " first
// is 2 and the last non-space is at 4, so the substring is "a b".
std::string TrimSpaces(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Text with a "%" and, two or more places further on, another one holds an environment
// reference such as %PATH%; "%%" or a lone "%" does not.
bool HoldsEnvironmentReference(const std::string& text) {
  // For "%PATH%" the first sign is at 0 and the search from 2 finds the one at 5. For "%%" the
  // search from 2 finds nothing.
  const auto first = text.find('%');
  return first != std::string::npos && text.find('%', first + 2) != std::string::npos;
}

// The first call passes no buffer and only learns the size needed, NUL included. A later result
// larger than the buffer means the text grew, so the loop retries with that size. For "%HOME%\x"
// with HOME set to "/h", the size is 5 and strnlen keeps 4 characters. If the size is still not
// settled after three tries, the stored text is returned.
std::string ExpandReferences(RegistryApi& api, const std::string& text) {
  std::uint32_t needed = api.ExpandEnvironment(text.c_str(), nullptr, 0);
  // The environment may grow between the two calls; a few tries settle it.
  for (int attempt = 0; attempt < 3 && needed != 0; ++attempt) {
    std::vector<char> buffer(needed, '\0');
    const std::uint32_t got = api.ExpandEnvironment(text.c_str(), buffer.data(), needed);
    if (got != 0 && got <= needed) {
      return std::string(buffer.data(), strnlen(buffer.data(), needed - 1));
    }
    needed = got;
  }
  return text;  // expansion failed: the text as stored
}

}  // namespace

// Each kind has its own overload. Bytes {0x0A, 0xFF} give "0A FF", and a double takes to_chars'
// shortest form, so 0.5 gives "0.5".
std::string VariantText(const Variant& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(std::int16_t n) const { return std::to_string(n); }
    std::string operator()(std::int32_t n) const { return std::to_string(n); }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(const ByteArray& bytes) const {
      static const char kHex[] = "0123456789ABCDEF";
      std::string out;
      for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i != 0) out += ' ';
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 15];
      }
      return out;
    }
    std::string operator()(double d) const {
      char buffer[32];
      const auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
      return std::string(buffer, result.ptr);
    }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
  };
  return std::visit(Visitor{}, value);
}

// The description also goes to runtime_error, so what() gives the same text as Description().
RegistryError::RegistryError(std::int32_t number, std::string source, std::string description)
    : std::runtime_error(description),
      number_(number),
      source_(std::move(source)),
      description_(std::move(description)) {}

// The state is a function-local static built on first use and shared by all instances, so a field
// set through one cRegistry is seen by every other.
RegistryState& cRegistry::Shared() {
  static RegistryState state;
  return state;
}

// A key the class opens replaces the one in KeyHandle. The old one is closed first: nothing
// else refers to it, and leaving it open would leak it.
void cRegistry::OpenInto(HKey root, std::uint32_t access, bool create, long* result) {
  auto& s = Shared();
  auto& api = CurrentRegistryApi();
  if (s.KeyHandle != 0) api.CloseKey(s.KeyHandle);
  s.KeyHandle = 0;
  // create chooses CreateKeyEx, which also makes missing parents, over OpenKeyEx, which fails on a
  // missing key. Either way a failure leaves KeyHandle at 0.
  if (create) {
    *result =
        api.CreateKeyEx(root, s.SectionKey.c_str(), 0, "", kOptionNonVolatile, access, nullptr, &s.KeyHandle, nullptr);
  } else {
    *result = api.OpenKeyEx(root, s.SectionKey.c_str(), 0, access, &s.KeyHandle);
  }
}

// Closes the key a member opened and forgets it, so that a later read cannot reach a handle
// value the system has since given to another key.
void cRegistry::CloseKeyHandle() {
  auto& s = Shared();
  if (s.KeyHandle != 0) CurrentRegistryApi().CloseKey(s.KeyHandle);
  s.KeyHandle = 0;
}

Variant cRegistry::Value() const {
  auto& s = Shared();
  auto& api = CurrentRegistryApi();
  std::uint32_t type = 0;
  std::uint32_t size = 0;
  // This first query passes no buffer and only learns the type and size, accepting kMoreData as
  // well as success. Any other result, such as a missing value or KeyHandle 0, returns Default and
  // leaves ValueType unchanged.
  const long rc = api.QueryValueEx(s.KeyHandle, s.ValueKey.c_str(), &type, nullptr, &size);
  if (rc != kSuccess && rc != kMoreData) return s.Default;
  // ValueType changes even though this member is const, because the state lives in Shared(). A
  // later write then uses the type just read.
  s.ValueType = static_cast<std::int32_t>(type);

  ByteArray data(size, 0);
  std::uint32_t got = size;
  // A value that changed since the first query leaves the buffer as far as it was filled.
  api.QueryValueEx(s.KeyHandle, s.ValueKey.c_str(), &type, data.data(), &got);

  switch (s.ValueType) {
    case static_cast<std::int32_t>(kRegDword):
    // Fewer than four bytes are padded with zeros. Bytes 01 00 00 00 give 1 for REG_DWORD and
    // 16777216 for the big-endian type, and 0xFFFFFFFF comes back as -1 through the cast.
    case static_cast<std::int32_t>(kRegDwordBigEndian): {
      std::uint8_t b[4] = {0, 0, 0, 0};
      std::copy_n(data.begin(), std::min<std::size_t>(data.size(), 4), b);
      std::uint32_t n = s.ValueType == static_cast<std::int32_t>(kRegDword)
                            ? (b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t{b[3]} << 24))
                            : (b[3] | (b[2] << 8) | (b[1] << 16) | (std::uint32_t{b[0]} << 24));
      return static_cast<std::int32_t>(n);
    }
    case static_cast<std::int32_t>(kRegSz):
    case static_cast<std::int32_t>(kRegMultiSz):
    case static_cast<std::int32_t>(kRegExpandSz): {
      // The data normally ends with its terminating NUL, which is not part of the text; data
      // stored without one keeps its last character.
      std::size_t length = data.size();
      // Only one trailing NUL is dropped. "abc\0" (size 4) gives "abc", and a multi-string
      // "a\0b\0\0" keeps its inner separators as "a\0b\0".
      if (length > 0 && data[length - 1] == 0) --length;
      std::string text(reinterpret_cast<const char*>(data.data()), length);
      if (s.ValueType == static_cast<std::int32_t>(kRegExpandSz)) return ExpandReferences(api, text);
      return text;
    }
    default:
      // Binary and every other type: the bytes and one more element, 0, after them.
      data.push_back(0);
      return data;
  }
}

void cRegistry::Value(const Variant& vValue) {
  auto& s = Shared();
  auto& api = CurrentRegistryApi();
  // The description is built before the key is opened, so every failure below reports the same
  // text, with ClassKey in decimal.
  const std::string description = "Failed to set registry value Key: '" + Decimal(s.ClassKey) + "',Section: '" +
                                  s.SectionKey + "',Key: '" + s.ValueKey + "' to value: '" + VariantText(vValue) + "'";
  long rc = 0;
  OpenInto(RootKey(s.ClassKey), kKeyAllAccessBits, true, &rc);
  if (rc != kSuccess) {
    CloseKeyHandle();
    throw RegistryError(kErrRegistry, Source(), description);
  }

  switch (s.ValueType) {
    case static_cast<std::int32_t>(kRegSz):
    case static_cast<std::int32_t>(kRegExpandSz): {
      const std::string text = VariantText(vValue);
      // The stored type follows the text, not ValueType. "%TEMP%\a" is written as REG_EXPAND_SZ
      // even when ValueType is REG_SZ, while "50%" is written as REG_SZ. The size counts the
      // terminating NUL.
      const auto type = HoldsEnvironmentReference(text) ? kRegExpandSz : kRegSz;
      rc = api.SetValueEx(s.KeyHandle, s.ValueKey.c_str(), type, reinterpret_cast<const std::uint8_t*>(text.c_str()),
                          static_cast<std::uint32_t>(text.size() + 1));
      break;
    }
    case static_cast<std::int32_t>(kRegBinary): {
      const auto* bytes = std::get_if<ByteArray>(&vValue);
      // Only a ByteArray can be written as binary. Any other variant closes the key and raises
      // kErrRegistry with empty source and description.
      if (bytes == nullptr) {
        CloseKeyHandle();
        throw RegistryError(kErrRegistry, "", "");
      }
      rc = api.SetValueEx(s.KeyHandle, s.ValueKey.c_str(), kRegBinary, bytes->data(),
                          static_cast<std::uint32_t>(bytes->size()));
      break;
    }
    case static_cast<std::int32_t>(kRegDword):
    case static_cast<std::int32_t>(kRegDwordBigEndian): {
      // Either way the integer is stored as a plain REG_DWORD in its own byte order. Anything
      // but a 16- or 32-bit integer cannot be stored and fails like any failed write.
      std::uint32_t n = 0;
      if (const auto* i16 = std::get_if<std::int16_t>(&vValue)) {
        // A 16-bit value is sign-extended first: -5 becomes 0xFFFFFFFB and is stored as the bytes
        // FB FF FF FF.
        n = static_cast<std::uint32_t>(static_cast<std::int32_t>(*i16));
      } else if (const auto* i32 = std::get_if<std::int32_t>(&vValue)) {
        n = static_cast<std::uint32_t>(*i32);
      } else {
        rc = kInvalidData;
        break;
      }
      const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                                     static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 24)};
      rc = api.SetValueEx(s.KeyHandle, s.ValueKey.c_str(), kRegDword, bytes, 4);
      break;
    }
    default:
      // Any other ValueType writes nothing and takes the failure path below, which raises
      // kErrSetValue.
      rc = kInvalidData;
      break;
  }
  if (rc != kSuccess) {
    CloseKeyHandle();
    throw RegistryError(kErrSetValue, Source(), description);
  }
  // LastValue records the variant as handed in, and only after a successful write.
  s.LastValue = vValue;
  CloseKeyHandle();
}

bool cRegistry::KeyExists() {
  long rc = 0;
  // Only query access is asked for, so a key that can be read but not written still counts as
  // existing. A failed open already leaves KeyHandle at 0, so nothing needs closing.
  OpenInto(RootKey(Shared().ClassKey), kKeyQueryValue, false, &rc);
  if (rc != kSuccess) return false;
  CloseKeyHandle();
  return true;
}

bool cRegistry::CreateKey() {
  auto& s = Shared();
  long rc = 0;
  OpenInto(RootKey(s.ClassKey), kKeyAllAccessBits, true, &rc);
  if (rc != kSuccess) {
    throw RegistryError(kErrRegistry, Source(), "Failed to create registry Key: '" + s.SectionKey);
  }
  CloseKeyHandle();
  return true;
}

bool cRegistry::DeleteKey() {
  auto& s = Shared();
  if (CurrentRegistryApi().DeleteKey(RootKey(s.ClassKey), s.SectionKey.c_str()) != kSuccess) {
    throw RegistryError(kErrRegistry, Source(),
                        "Failed to delete registry Key: '" + Decimal(s.ClassKey) + "',Section: '" + s.SectionKey);
  }
  return true;
}

// The key stays open in KeyHandle afterwards, so Value can go on reading from it.
bool cRegistry::DeleteValue() {
  auto& s = Shared();
  long rc = 0;
  OpenInto(RootKey(s.ClassKey), kKeyAllAccessBits, false, &rc);
  if (rc != kSuccess) {
    throw RegistryError(
        kErrRegistry, Source(),
        "Failed to open key '" + Decimal(s.ClassKey) + "',Section: '" + s.SectionKey + "' for delete access");
  }
  if (CurrentRegistryApi().DeleteValue(s.KeyHandle, s.ValueKey.c_str()) != kSuccess) {
    throw RegistryError(kErrRegistry, Source(),
                        "Failed to delete registry Key: '" + Decimal(s.ClassKey) + "',Section: '" + s.SectionKey +
                            "',Key: '" + s.ValueKey);
  }
  return true;
}

bool cRegistry::EnumerateSections(std::vector<std::string>& sSect, std::int32_t& iSectCount) {
  try {
    // The outputs are reset first, so a key that cannot be opened still yields true, with an empty
    // list and a count of 0.
    iSectCount = 0;
    sSect.clear();
    long rc = 0;
    OpenInto(RootKey(Shared().ClassKey), kKeyEnumerateSubKeys, false, &rc);
    if (rc == kSuccess) {
      auto& api = CurrentRegistryApi();
      // Key names run to 255 characters: the buffer has room for the longest and its NUL.
      char buffer[256];
      for (std::uint32_t index = 0;; ++index) {
        // Any result other than success ends the list, whether it is the end of the subkeys or an
        // error, so the names gathered so far are returned.
        if (api.EnumKey(Shared().KeyHandle, index, buffer, sizeof buffer) != kSuccess) break;
        sSect.emplace_back(buffer, strnlen(buffer, sizeof buffer));
        ++iSectCount;
      }
    }
    CloseKeyHandle();
    return true;
  } catch (const std::exception& e) {
    CloseKeyHandle();
    throw RegistryError(kErrEnumerateSections, Source(), e.what());
  }
}

bool cRegistry::EnumerateValues(std::vector<std::string>& sKeyNames, std::int32_t& iKeyCount) {
  try {
    iKeyCount = 0;
    sKeyNames.clear();
    long rc = 0;
    OpenInto(RootKey(Shared().ClassKey), kKeyQueryValue, false, &rc);
    KeyInfo info;
    auto& api = CurrentRegistryApi();
    if (rc == kSuccess && api.QueryInfoKey(Shared().KeyHandle, &info) == kSuccess) {
      // The buffer is sized for the longest name QueryInfoKey reports plus its NUL: a longest name
      // of 10 gives 11 characters.
      std::vector<char> buffer(info.maxValueNameLength + 1u, '\0');
      for (std::uint32_t index = 0;;) {
        auto size = static_cast<std::uint32_t>(buffer.size());
        // size holds the buffer's size on entry and the name's length on success. index moves on
        // only after a success, so a retry asks for the same name again.
        const long result = api.EnumValue(Shared().KeyHandle, index, buffer.data(), &size);
        // A name longer than announced (it may have grown meanwhile): retry with more room.
        if (result == kMoreData && buffer.size() <= kLongestValueName) {
          // Doubling stops once the buffer exceeds kLongestValueName. A further kMoreData then
          // ends the list like any other failure.
          buffer.resize(buffer.size() * 2);
          continue;
        }
        if (result != kSuccess) break;
        sKeyNames.emplace_back(buffer.data(), std::min<std::size_t>(size, buffer.size()));
        ++iKeyCount;
        ++index;
      }
    }
    CloseKeyHandle();
    return true;
  } catch (const std::exception& e) {
    CloseKeyHandle();
    throw RegistryError(kErrEnumerateValues, Source(), e.what());
  }
}

// The same ValueKey is written twice, first under HKEY_CLASSES_ROOT and then under
// HKEY_LOCAL_MACHINE\SOFTWARE\Classes\SectionKey. SectionKey is restored afterwards, but ClassKey
// stays at HKEY_LOCAL_MACHINE.
void cRegistry::WriteClassValue(const std::string& sValue) {
  auto& s = Shared();
  s.ClassKey = kHKeyClassesRoot;
  Value(sValue);
  const std::string section = s.SectionKey;
  s.ClassKey = kHKeyLocalMachine;
  s.SectionKey = "SOFTWARE\\Classes\\" + section;
  Value(sValue);
  s.SectionKey = section;
}

void cRegistry::CreateEXEAssociation(const std::string& sExePath, const std::string& sClassName,
                                     const std::string& sClassDescription, const std::string& sAssociation,
                                     const std::string& sOpenMenuText, bool bSupportPrint,
                                     const std::string& sPrintMenuText, bool bSupportNew,
                                     const std::string& sNewMenuText, bool bSupportInstall,
                                     const std::string& sInstallMenuText, std::int32_t lDefaultIconIndex) {
  // The path is trimmed, and a quote is added at each end that lacks one: C:\App\a.exe becomes
  // "C:\App\a.exe". A lone quote passes the first test and gets a second one, giving "".
  const std::string q = "\"";
  std::string exe = TrimSpaces(sExePath);
  if (exe.empty() || exe.front() != '"') exe = q + exe;
  if (exe.size() < 2 || exe.back() != '"') exe += q;
  // Commands pass the file as "%1". That text holds a single %, so a command such as
  // "C:\App\a.exe" "%1" is stored as REG_SZ.
  const std::string arg = q + "%1" + q;

  auto& s = Shared();
  // Each write sets ValueType, ValueKey and SectionKey afresh, because WriteClassValue and Value
  // read them from the shared state. ValueKey "" targets the key's default value.
  const auto write = [&](const std::string& section, const std::string& text) {
    s.ValueType = static_cast<std::int32_t>(kRegSz);
    s.ValueKey = "";
    s.SectionKey = section;
    WriteClassValue(text);
  };
  const auto orDefault = [](const std::string& text, const std::string& fallback) {
    return text.empty() ? fallback : text;
  };
  const std::string& k = sClassName;
  write("." + sAssociation, k);
  write(k, sClassDescription);
  write(k + "\\shell\\open", orDefault(sOpenMenuText, "&Open"));
  write(k + "\\shell\\open\\command", exe + " " + arg);
  if (bSupportPrint) {
    write(k + "\\shell\\print", orDefault(sPrintMenuText, "&Print"));
    write(k + "\\shell\\print\\command", exe + " /p " + arg);
  }
  if (bSupportInstall) {
    write(k + "\\shell\\add", orDefault(sInstallMenuText, "&Install " + sAssociation));
    write(k + "\\shell\\add\\command", exe + " /a " + arg);
  }
  if (bSupportNew) {
    write(k + "\\shell\\new", orDefault(sNewMenuText, "&New"));
    write(k + "\\shell\\new\\command", exe + " /n " + arg);
  }
  // A negative index writes no icon. Index 0 stores "C:\App\a.exe",0.
  if (lDefaultIconIndex >= 0) write(k + "\\DefaultIcon", exe + "," + Decimal(lDefaultIconIndex));
}

void cRegistry::CreateAdditionalEXEAssociations(const std::string& sClassName, const std::vector<Variant>& vItems) {
  // Items come in threes of name, menu text and command, so 6 items make two verbs while 4 are
  // refused. An empty list passes this test.
  if (vItems.size() % 3 != 0) {
    throw RegistryError(kErrAssociationItems, Source(),
                        "Invalid parameter list passed to CreateAdditionalEXEAssociations - expected "
                        "Name/Text/Command");
  }
  auto& s = Shared();
  s.SectionKey = sClassName;
  // The class key is looked up under whatever root ClassKey holds at this moment.
  if (!KeyExists()) {
    throw RegistryError(kErrAssociationClass, Source(),
                        "Error - attempt to create additional associations before class defined.");
  }
  for (std::size_t i = 0; i < vItems.size(); i += 3) {
    const std::string name = VariantText(vItems[i]);
    s.ValueType = static_cast<std::int32_t>(kRegSz);
    s.SectionKey = sClassName + "\\shell\\" + name;
    s.ValueKey = "";
    WriteClassValue(VariantText(vItems[i + 1]));
    s.SectionKey = sClassName + "\\shell\\" + name + "\\command";
    s.ValueKey = "";
    WriteClassValue(VariantText(vItems[i + 2]));
  }
}

}  // namespace registry
