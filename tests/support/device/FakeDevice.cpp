/*
 * Queues requests for the advertising id and answers them in the Answers phase of a frame, once
 * the test has set an id.
 */
#include "support/device/FakeDevice.h"

#include "engine/scene/Runtime.h"

namespace Support {
using namespace Engine;

FakeDevice::FakeDevice() {
    Runtime::Current().On(FramePhase::Answers).Subscribe(Bind(this, &FakeDevice::Answer));
}

void FakeDevice::RequestAdvertisingId(Action<const AdvertisingId&> onAnswer) {
    ++advertisingIdRequests;
    unanswered_.push_back(std::move(onAnswer));
}

Rect FakeDevice::SafeArea(Vector2 screenSize) const {
    return safeArea.value_or(Rect::FromCorners({}, screenSize));
}

void FakeDevice::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    vibrations.push_back({pattern, repeat});
}

void FakeDevice::Answer() {
    if (!advertisingId)
        return;
    // The list is emptied before the callbacks run, so one that asks again joins a new list and
    // not the one being walked.
    for (const auto& onAnswer : std::exchange(unanswered_, {}))
        onAnswer(*advertisingId);
}

} // namespace Support
