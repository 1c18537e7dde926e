/*
 * Turns durations and numbers into the short texts that views show. Counts of seconds first go
 * through SecondsToDuration, so the range checks are in one place, and the Duration overloads then
 * pick a format by the largest unit that is at least 1. The localized forms build on each other:
 * the time-ago text is the duration text with a suffix.
 */
#include "QuenvarFramework.Utils/UIExtentions.h"

#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Core/Numbers/BigNumber.h"
#include "engine/ui/Label.h"

#include <cmath>

namespace QuenvarFramework::UIExtentions {

Duration SecondsToDuration(double seconds) {
    constexpr std::int64_t TicksPerMillisecond = Duration::TicksPerSecond / 1000;
    // Dividing the limit here keeps the multiplication by ticks at the end from overflowing.
    constexpr auto MostMilliseconds = static_cast<double>(INT64_MAX / TicksPerMillisecond);
    const double milliseconds = std::round(seconds * 1000);
    // This needs its own test, as every ordered comparison with NaN is false and the limit below
    // would let it through. Infinity is caught by that limit.
    if (std::isnan(milliseconds))
        throw Error(ErrorKind::InvalidArgument, "A count of seconds is not a number");
    if (std::abs(milliseconds) > MostMilliseconds)
        throw Error(ErrorKind::Overflow, Format("{0} seconds are too long a duration", seconds));
    return Duration::FromTicks(static_cast<std::int64_t>(milliseconds) * TicksPerMillisecond);
}

std::string ToTimerString(Duration timeLeft) {
    // Smaller units are cut off, not rounded: 3 days, 4 hours and 59 minutes give "03d04h".
    if (timeLeft.Days() >= 1)
        return Format("{0:00}d{1:00}h", timeLeft.Days(), timeLeft.Hours());
    if (timeLeft.Hours() >= 1)
        return Format("{0:00}:{1:00}:{2:00}", timeLeft.Hours(), timeLeft.Minutes(), timeLeft.Seconds());
    return Format("{0:00}:{1:00}", timeLeft.Minutes(), timeLeft.Seconds());
}

std::string ToDurationString(Duration time, ILocalizationManager& localization) {
    // The remainder is dropped here too: 1 day and 23 hours pass 1 to "#days".
    if (time.Days() >= 1)
        return localization.GetText("#days", time.Days());
    if (time.Hours() >= 1)
        return localization.GetText("#hours", time.Hours());
    if (time.Minutes() >= 1)
        return localization.GetText("#minutes", time.Minutes());
    return localization.GetText("#seconds", time.Seconds());
}

std::string ToDurationString(float seconds, ILocalizationManager& localization) {
    return ToDurationString(SecondsToDuration(seconds), localization);
}

std::string ToTimeAgoString(Duration time, ILocalizationManager& localization) {
    return ToDurationString(time, localization) + " " + localization.GetText("#ago");
}

std::string ToMultiplierString(float multiplier) {
    if (multiplier == 0)
        return {};
    // Any fraction selects the form with one decimal, even if it then rounds away: 2 gives "x 2",
    // but 2.04 gives "x 2.0".
    return Format(std::fmod(multiplier, 1.0F) != 0 ? "x {0:0.0}" : "x {0:0}", multiplier);
}

void SubscribeToEvent(Label& text, const IStatefulEvent<BigNumber>& statefulEvent) {
    // Shows the present value at once, so the label is right before the first change.
    text.SetText(statefulEvent.Value().ToString());
    statefulEvent.OnValueChanged().Subscribe(
        Guard(&text, [&text](const BigNumber& value) { text.SetText(value.ToString()); }));
}

} // namespace QuenvarFramework::UIExtentions
