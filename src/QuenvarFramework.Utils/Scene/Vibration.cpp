/*
 * Sends single and patterned vibrations to the device through one shared slot.
 */
#include "QuenvarFramework.Utils/Scene/Vibration.h"

#include "engine/base/Slot.h"
#include "engine/device/Device.h"

namespace QuenvarFramework::Vibration {
namespace {

/// A slot, so that it is set up once.
struct Vibrator {
    static constexpr std::int64_t DefaultMilliseconds = 500;

    Vibrator() {
        if (device.IsEditor())
            device.VibrateFor(DefaultMilliseconds);
    }

    Engine::Device& device = Engine::Slot<Engine::Device>();
};

} // namespace

void Vibrate(std::int64_t milliseconds) {
    // Going through the Vibrator slot, and not straight to the device, is what runs its
    // constructor, and with it the editor's default vibration, before the first request.
    Engine::Slot<Vibrator>().device.VibrateFor(milliseconds);
}

void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    Engine::Slot<Vibrator>().device.Vibrate(pattern, repeat);
}

} // namespace QuenvarFramework::Vibration
