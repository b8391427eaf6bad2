#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/registry/registry_api.h"

namespace registry {

// The kinds of value the registry class takes and gives: nothing (empty), 16- and 32-bit
// integers, text, byte arrays, and the double and boolean a caller may hand to a write.
using ByteArray = std::vector<std::uint8_t>;
using Variant = std::variant<std::monostate, std::int16_t, std::int32_t, std::string, ByteArray, double, bool>;

// A variant as text, as it appears in error descriptions and in text writes: empty as "",
// numbers in decimal, booleans as True/False, byte arrays as their bytes in hex separated by
// spaces.
std::string VariantText(const Variant& value);

// Raised by the registry class: Number as the 32-bit value, Source as the executable's name
// without extension followed by ".cRegistry" (empty where the error has no source of its own).
class RegistryError : public std::runtime_error {
 public:
  RegistryError(std::int32_t number, std::string source, std::string description);
  std::int32_t Number() const { return number_; }
  const std::string& Source() const { return source_; }
  const std::string& Description() const { return description_; }

 private:
  std::int32_t number_;
  std::string source_;
  std::string description_;
};

// Error numbers.
constexpr std::int32_t kErrRegistry = 26001;
constexpr std::int32_t kErrSetValue = static_cast<std::int32_t>(0x800469A9u);
constexpr std::int32_t kErrEnumerateSections = static_cast<std::int32_t>(0x800469AAu);
constexpr std::int32_t kErrEnumerateValues = static_cast<std::int32_t>(0x800469ABu);
constexpr std::int32_t kErrAssociationItems = static_cast<std::int32_t>(0x800469ACu);
constexpr std::int32_t kErrAssociationClass = static_cast<std::int32_t>(0x800469ADu);

// The name of the running executable without folder and extension.
std::string ExecutableStem();

// The settings every cRegistry shares: one set for the whole process. Start-up code opens a
// key straight into KeyHandle and names the value in ValueKey before reading Value.
struct RegistryState {
  std::int32_t ClassKey = 0;
  std::string SectionKey;
  std::string ValueKey;
  std::int32_t ValueType = 0;
  Variant Default;
  HKey KeyHandle = 0;
  Variant LastValue;
};

// Reads and writes one registry value at a time, tests, creates and deletes keys, lists
// subkeys and value names, and registers file associations. Instances hold nothing of their
// own; all go through the shared settings and the current RegistryApi. Not thread-safe: the
// program uses it from its window thread only.
class cRegistry {
 public:
  static RegistryState& Shared();

  std::int32_t ClassKey() const { return Shared().ClassKey; }
  void ClassKey(std::int32_t eKey) { Shared().ClassKey = eKey; }
  std::string SectionKey() const { return Shared().SectionKey; }
  void SectionKey(const std::string& sSectionKey) { Shared().SectionKey = sSectionKey; }
  std::string ValueKey() const { return Shared().ValueKey; }
  void ValueKey(const std::string& sValueKey) { Shared().ValueKey = sValueKey; }
  std::int32_t ValueType() const { return Shared().ValueType; }
  void ValueType(std::int32_t eValueType) { Shared().ValueType = eValueType; }
  Variant Default() const { return Shared().Default; }
  void Default(const Variant& vDefault) { Shared().Default = vDefault; }
  HKey KeyHandle() const { return Shared().KeyHandle; }
  void KeyHandle(HKey hKey) { Shared().KeyHandle = hKey; }
  Variant LastValue() const { return Shared().LastValue; }

  // Reads ValueKey from the key already open in KeyHandle; Default when it cannot be read.
  // Sets ValueType to the type read.
  Variant Value() const;
  // Writes vValue as ValueKey of ClassKey\SectionKey, creating the key, in the kind that
  // ValueType names.
  void Value(const Variant& vValue);

  bool KeyExists();
  bool CreateKey();
  bool DeleteKey();
  bool DeleteValue();
  // The lists are 0-based: sSect[0] is the first subkey.
  bool EnumerateSections(std::vector<std::string>& sSect, std::int32_t& iSectCount);
  bool EnumerateValues(std::vector<std::string>& sKeyNames, std::int32_t& iKeyCount);

  void CreateEXEAssociation(const std::string& sExePath, const std::string& sClassName,
                            const std::string& sClassDescription, const std::string& sAssociation,
                            const std::string& sOpenMenuText = "", bool bSupportPrint = false,
                            const std::string& sPrintMenuText = "", bool bSupportNew = false,
                            const std::string& sNewMenuText = "", bool bSupportInstall = false,
                            const std::string& sInstallMenuText = "", std::int32_t lDefaultIconIndex = -1);
  // vItems: triples of name, menu text and command.
  void CreateAdditionalEXEAssociations(const std::string& sClassName, const std::vector<Variant>& vItems);

 private:
  void WriteClassValue(const std::string& sValue);
  void OpenInto(HKey root, std::uint32_t access, bool create, long* result);
  void CloseKeyHandle();
};

}  // namespace registry
