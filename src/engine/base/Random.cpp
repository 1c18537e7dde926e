#include "engine/base/Random.h"

#include "engine/base/Slot.h"

#include <random>

namespace Engine::Random {
namespace {

// The standard fixes the generator's output but not the distributions', so the ranges are mapped here.
struct Generator {
    std::mt19937_64 next{std::random_device()()};
};

} // namespace

void Seed(std::uint64_t seed) {
    Slot<Generator>().next.seed(seed);
}

int Range(int min, int max) {
    if (max <= min)
        return min;
    const auto size = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Slot<Generator>().next() % size));
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

float Value() {
    return static_cast<float>(Slot<Generator>().next() >> 40) * 0x1p-24F;
}

} // namespace Engine::Random
