#pragma once

#include "platform/settings.h"

namespace view {

// Whether opened readings go to the journal (the person may turn it off); on unless turned off.
bool KeepingReadings(platform::Settings& settings);
void SetKeepingReadings(platform::Settings& settings, bool on);

}  // namespace view
