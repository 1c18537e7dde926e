#pragma once

#include "engine/base/DateTime.h"

#include <cstdint>

/// The running engine's time. It moves once a frame, so everything in one frame sees the same values.
namespace Engine::Time {

inline constexpr float FixedDelta = 0.02F;

/// Seconds since the previous frame, with and without the time scale.
float Delta();
float UnscaledDelta();

/// Seconds since the engine started, with and without the time scale.
double Elapsed();
double UnscaledElapsed();

/// 0 before the first frame.
std::int64_t FrameCount();

/// How fast game time runs: 1 as a rule, 0 to stand still.
float Scale();
void SetScale(float scale);

/// The device's clock.
DateTime UtcNow();

/// Parts the engine from the device's clock: from now on `UtcNow` starts at `now` and moves with the frames.
void SimulateClock(DateTime now);

/// Begins a frame. Only `Runtime` calls it.
void Advance(double seconds);

} // namespace Engine::Time
