#pragma once

namespace view {

// Whether opened readings go to the journal (the person may turn it off); on unless turned off.
bool KeepingReadings();
void SetKeepingReadings(bool on);

}  // namespace view
