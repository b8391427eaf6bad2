/*
 * Seeds a 64-bit Mersenne Twister once, from eight draws of the system entropy source; each
 * Uniform call then advances it for a fresh double.
 */
#include "platform/system_random.h"

namespace platform {

SystemRandom::SystemRandom() {
  std::random_device entropy;
  std::seed_seq seed{entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy()};
  engine_.seed(seed);
}

double SystemRandom::Uniform() {
  // 53 random bits scaled into [0, 1); never 1.0.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace platform
