#pragma once

#include <random>

#include "platform/seams.h"

namespace platform {

// Seeded once from the operating system's entropy; every draw then moves the generator on, so
// no two draws in a row can repeat because of a coarse clock.
class SystemRandom : public RandomSource {
 public:
  SystemRandom();
  double Uniform() override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace platform
