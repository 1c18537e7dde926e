#pragma once

#include "QuenvarFramework.Core/StatefulEvent.h"
#include "engine/base/DateTime.h"

namespace Engine {
class Label;
}

namespace QuenvarFramework {
class BigNumber;
class ILocalizationManager;
} // namespace QuenvarFramework

/// Times and numbers as views show them. Seconds are rounded to milliseconds; a count that is not a number, or that no
/// `Duration` can hold, throws.
namespace QuenvarFramework::UIExtentions {

Duration SecondsToDuration(double seconds);

/// "03d04h", "01:02:03" or "00:07". Each field of a negative time has its own sign.
std::string ToTimerString(Duration timeLeft);

template <class Seconds>
requires std::is_arithmetic_v<Seconds> std::string ToTimerString(Seconds seconds) {
    return ToTimerString(SecondsToDuration(static_cast<double>(seconds)));
}

/// In the largest whole unit: the text of "#days", "#hours", "#minutes" or "#seconds".
std::string ToDurationString(Duration time, ILocalizationManager& localization);
std::string ToDurationString(float seconds, ILocalizationManager& localization);

std::string ToDurationString(std::integral auto seconds, ILocalizationManager& localization) {
    return ToDurationString(static_cast<float>(seconds), localization);
}

/// The duration, followed by the text of "#ago".
std::string ToTimeAgoString(Duration time, ILocalizationManager& localization);

/// "x 2" or "x 1.5"; empty for 0.
std::string ToMultiplierString(float multiplier);

std::string ToMultiplierString(std::integral auto multiplier) {
    return ToMultiplierString(static_cast<float>(multiplier));
}

/// Keeps the label showing the number, for as long as both exist.
void SubscribeToEvent(Label& text, const IStatefulEvent<BigNumber>& statefulEvent);

} // namespace QuenvarFramework::UIExtentions
