#pragma once

#include <cstdint>
#include <vector>

/// The device's vibrator; a desktop has none, and nothing happens there. In the editor, the first use also gives one
/// default vibration.
namespace QuenvarFramework::Vibration {

void Vibrate(std::int64_t milliseconds);

/// `pattern` is milliseconds, off and on in turn; it repeats from the index `repeat`, or with -1 not at all.
void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);

} // namespace QuenvarFramework::Vibration
