// Settings under the user's key, through the registry class: the in-memory hive on Linux, the real
// registry on Windows (Wine's, in the cross build's test run).
#include "platform/registry/registry_settings.h"

#include <gtest/gtest.h>

#include <memory>

#include "registry_test_support.h"

#ifndef _WIN32
#include "platform/registry/registry_hive.h"
#endif

namespace registry {
namespace {

using testing::Bytes;
using testing::Plant;
using testing::Stored;
using testing::StoredValue;

class RegistrySettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef _WIN32
    hive_ = std::make_unique<RegistryHive>();
    SetRegistryApi(hive_.get());
#endif
    testing::DeleteTree(api(), kHKeyCurrentUser, platform::kSettingsKey);
    cRegistry::Shared() = RegistryState{};
  }
  void TearDown() override {
    auto& s = cRegistry::Shared();
    if (s.KeyHandle != 0) api().CloseKey(s.KeyHandle);
    s = RegistryState{};
    testing::DeleteTree(api(), kHKeyCurrentUser, platform::kSettingsKey);
    SetRegistryApi(nullptr);
  }
  static RegistryApi& api() { return CurrentRegistryApi(); }

 private:
#ifndef _WIN32
  std::unique_ptr<RegistryHive> hive_;
#endif
};

TEST_F(RegistrySettingsTest, AYesOrNoIsKeptAsADwordUnderTheUsersKey) {
  platform::RegistrySettings settings;
  EXPECT_EQ(settings.ReadBool("ReversedCards"), std::nullopt) << "never written";
  for (const bool value : {true, false, true}) {
    settings.WriteBool("ReversedCards", value);
    EXPECT_EQ(Stored(api(), kHKeyCurrentUser, platform::kSettingsKey, "ReversedCards"),
              (StoredValue{kRegDword, {static_cast<std::uint8_t>(value ? 1 : 0), 0, 0, 0}}));
    // A later run reads it through a settings object of its own.
    EXPECT_EQ(platform::RegistrySettings().ReadBool("ReversedCards"), value);
  }
  EXPECT_EQ(settings.ReadBool("SomethingElse"), std::nullopt);
}

// Values written by hand or by another version: only a DWORD of 0 or 1 is a yes or no.
TEST_F(RegistrySettingsTest, AnythingButADwordOfZeroOrOneReadsAsNothing) {
  const struct {
    std::uint32_t type;
    std::vector<std::uint8_t> data;
  } values[] = {
      {kRegDword, {2, 0, 0, 0}}, {kRegDword, {1, 0, 0, 1}}, {kRegSz, Bytes("1")},
      {kRegSz, Bytes("True")},   {kRegBinary, {1}},
  };
  platform::RegistrySettings settings;
  for (const auto& value : values) {
    ASSERT_EQ(Plant(api(), kHKeyCurrentUser, platform::kSettingsKey, "ReversedCards", value.type, value.data),
              kSuccess);
    EXPECT_EQ(settings.ReadBool("ReversedCards"), std::nullopt) << "type " << value.type;
  }
}

// Start-up reads the applied DPI from a key it leaves open in the class's shared settings; reading
// and writing the settings afterwards keeps that key and every other shared setting as it was.
TEST_F(RegistrySettingsTest, TheClassesSharedSettingsStayAsTheyWere) {
  const std::string startupKey = std::string(platform::kSettingsKey) + "\\Startup";
  ASSERT_EQ(Plant(api(), kHKeyCurrentUser, startupKey, "AppliedDPI", kRegDword, {120, 0, 0, 0}), kSuccess);
  auto& shared = cRegistry::Shared();
  ASSERT_EQ(api().OpenKeyEx(RootKey(kHKeyCurrentUser), startupKey.c_str(), 0, kKeyQueryValue, &shared.KeyHandle),
            kSuccess);
  shared.ValueKey = "AppliedDPI";
  shared.SectionKey = "Elsewhere";
  shared.Default = std::int32_t{96};
  const RegistryState before = shared;

  platform::RegistrySettings settings;
  settings.WriteBool("ReversedCards", true);
  EXPECT_EQ(settings.ReadBool("ReversedCards"), true);
  EXPECT_EQ(settings.ReadBool("Missing"), std::nullopt);

  EXPECT_EQ(shared.KeyHandle, before.KeyHandle);
  EXPECT_EQ(shared.ValueKey, before.ValueKey);
  EXPECT_EQ(shared.SectionKey, before.SectionKey);
  EXPECT_EQ(shared.ClassKey, before.ClassKey);
  EXPECT_EQ(shared.ValueType, before.ValueType);
  EXPECT_EQ(shared.Default, before.Default);
  EXPECT_EQ(shared.LastValue, before.LastValue);
  EXPECT_EQ(cRegistry().Value(), Variant(std::int32_t{120})) << "the key start-up opened is still open";
}

}  // namespace
}  // namespace registry
