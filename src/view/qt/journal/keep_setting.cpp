/*
 * Stores whether readings are kept as one boolean setting, read as true when it was never written.
 */
#include "view/qt/journal/keep_setting.h"

namespace view {
namespace {

constexpr std::string_view kKey = "KeepReadings";

}  // namespace

bool KeepingReadings(platform::Settings& settings) { return settings.ReadBool(kKey).value_or(true); }

void SetKeepingReadings(platform::Settings& settings, bool on) { settings.WriteBool(kKey, on); }

}  // namespace view
