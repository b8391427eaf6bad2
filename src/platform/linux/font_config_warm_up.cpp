#include "platform/linux/font_config_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace platform {

// The toolkit loads fontconfig's default configuration too; whichever comes second finds it loaded.
FontConfigWarmUp::FontConfigWarmUp() : reader_([] { FcInit(); }) {}

void FontConfigWarmUp::Wait() {
  if (reader_.joinable()) reader_.join();
}

}  // namespace platform
