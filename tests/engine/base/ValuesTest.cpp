/*
 * Tests the small value types: dates, durations, rotations, colours and random numbers. The cases
 * lean towards the edges, where values clamp, wrap round or must be refused.
 */
#include "engine/base/Color.h"
#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/base/Slot.h"

#include <gtest/gtest.h>

#include <set>

using namespace Engine;

TEST(DateTime, ConvertsBetweenItsForms) {
    const DateTime leapDay = DateTime::FromFields({2024, 2, 29, 23, 59, 7});
    EXPECT_EQ(leapDay.UnixSeconds(), 1'709'251'147);
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::Parse("2024-02-29T23:59:07Z"), leapDay);
    EXPECT_FALSE(DateTime::Parse("2023-02-29T23:59:07Z"));

    // The subtrahend is midnight on 27 February, so the span is 2 days and the time of day of
    // `leapDay`.
    const Duration span = leapDay - (DateTime::FromFields({2024, 2, 29}) - Duration::FromDays(2));
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(2, 23, 59, 7));
}

TEST(DateTime, HoldsAbsurdValuesInRange) {
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).ToString(), "9999-12-31T23:59:59Z");
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MIN).ToString(), "0001-01-01T00:00:00Z");
    // Subtracting a hugely negative duration moves forward, so the result stops at the last year,
    // not the first.
    EXPECT_EQ((DateTime::FromUnixSeconds(0) - Duration::FromSeconds(-1e300)).ToFields().year, 9999);
    EXPECT_EQ(Duration::FromSeconds(NAN), Duration());
    EXPECT_EQ(Truncate(3e9), INT32_MAX);
    EXPECT_EQ(Truncate(-2.9), -2);
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    // Rotations are compared, not angles, since several sets of angles describe the same rotation,
    // above all at a pitch of 90 or -90.
    for (const Vector3 angles : {Vector3{0, 0, 270}, {10, 200, 35}, {90, 30, 50}, {-90, 30, 50}, {170, 0, 0}}) {
        const Quaternion rotation = Quaternion::Euler(angles);
        EXPECT_LT(Angle(rotation, Quaternion::Euler(rotation.EulerAngles())), 0.05F) << angles.x;
    }
    EXPECT_LT(Distance(Quaternion::Euler({0, 0, 90}) * Vector3{1, 0, 0}, {0, 1, 0}), 1e-5F);
    // 270 degrees is nearest by turning back 90, so a step of 33 ends at -33, read as 327.
    EXPECT_NEAR(RotateTowards({}, Quaternion::Euler({0, 0, 270}), 33).EulerAngles().z, 327, 0.01F);
}

TEST(Color, ReadsHexadecimal) {
    // Each digit of the short form is doubled, and a missing alpha means opaque.
    EXPECT_EQ(Color::Parse("#F80")->ToString(), "#FF8800FF");
    EXPECT_EQ(Color::Parse("#12abCD80")->ToString(), "#12ABCD80");
    // The last text has the right length, but its pairs would pass as signed numbers if only
    // converted.
    for (const char* text : {"", "123456", "#12345", "#12345G", "#-1-1-1"})
        EXPECT_FALSE(Color::Parse(text)) << text;
}

TEST(Random, RepeatsForASeedAndStaysInRange) {
    const SlotTable slots;
    const auto draw = [] {
        Random::Seed(5);
        std::vector<int> numbers(100);
        for (int& number : numbers)
            number = Random::Range(-1, 2);
        return numbers;
    };
    const std::vector<int> first = draw();
    EXPECT_EQ(first, draw());
    // The upper bound is excluded, so 2 never appears. The fixed seed makes the coverage of all
    // three values repeatable.
    EXPECT_EQ(std::set(first.begin(), first.end()), (std::set{-1, 0, 1}));
    EXPECT_EQ(Random::Range(3, 3), 3);
    // The width of this range does not fit in a signed 32-bit integer.
    EXPECT_LT(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX);
}
