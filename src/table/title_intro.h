#pragma once

#include <array>
#include <cstdint>

namespace table {

constexpr int kParticles = 100;

// The fireworks behind the title: 100 particles, launched together as rockets from the bottom
// edge of the canvas, rising, bursting and fading out.
struct IntroState {
  std::array<bool, kParticles> ParticleActive{};
  std::array<std::int16_t, kParticles> ParticleX{}, ParticleY{};
  std::array<std::int16_t, kParticles> ParticleAngle{};                  // degrees; 0..180 rising, else falling
  std::array<std::int16_t, kParticles> ParticleSpeed{};                  // twips per step
  std::array<std::array<std::int32_t, kParticles>, 3> ParticleColour{};  // red, green, blue

  // Chosen anew at every launch tick.
  std::array<std::int16_t, 3> LaunchColour{};
  std::int16_t LaunchX = 0, LaunchAngle = 0, LaunchSpeed = 0;
};

}  // namespace table
