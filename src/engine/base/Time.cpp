/*
 * Keeps the engine's time in one Clock slot, which moves only when Advance is called; the other
 * functions read it or change its settings. UtcNow follows the system clock until SimulateClock
 * ties it to the unscaled time.
 */
#include "engine/base/Time.h"

#include "engine/base/Slot.h"

#include <algorithm>
#include <chrono>

namespace Engine::Time {
namespace {

struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    double elapsed = 0;
    double unscaledElapsed = 0;
    std::int64_t frames = 0;
    float scale = 1;
    std::optional<DateTime> simulatedStart;
};

} // namespace

float Delta() {
    return Slot<Clock>().delta;
}

float UnscaledDelta() {
    return Slot<Clock>().unscaledDelta;
}

double Elapsed() {
    return Slot<Clock>().elapsed;
}

double UnscaledElapsed() {
    return Slot<Clock>().unscaledElapsed;
}

std::int64_t FrameCount() {
    return Slot<Clock>().frames;
}

float Scale() {
    return Slot<Clock>().scale;
}

void SetScale(float scale) {
    // Negative values give 0, and so does not-a-number, because of the order of the arguments.
    Slot<Clock>().scale = std::max(0.0F, scale);
}

DateTime UtcNow() {
    const Clock& clock = Slot<Clock>();
    if (clock.simulatedStart)
        return *clock.simulatedStart + Duration::FromSeconds(clock.unscaledElapsed);
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(0) + Duration::FromTicks(sinceEpoch.count() / 100);
}

void SimulateClock(DateTime now) {
    Clock& clock = Slot<Clock>();
    // Set back by the time already elapsed: simulating 12:00:00 after 10 seconds stores 11:59:50,
    // and 5 seconds later UtcNow gives 12:00:05.
    clock.simulatedStart = now - Duration::FromSeconds(clock.unscaledElapsed);
}

void Advance(double seconds) {
    Clock& clock = Slot<Clock>();
    clock.unscaledDelta = static_cast<float>(seconds);
    // Uses the scale of this moment, so a later SetScale counts from the next call on.
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.unscaledElapsed += seconds;
    clock.elapsed += seconds * clock.scale;
    ++clock.frames;
}

} // namespace Engine::Time
