#pragma once

#include <cstdint>

/// The running engine's chance, for the main thread. A seed gives the same numbers on every machine.
/// Not for secrets.
namespace Engine::Random {

/// Without this call the engine seeds itself from the system.
void Seed(std::uint64_t seed);

/// From `min` up to but not including `max`; `min` if the range is empty.
int Range(int min, int max);

/// From `min` to `max`.
float Range(float min, float max);

/// From 0 up to but not including 1.
float Value();

} // namespace Engine::Random
