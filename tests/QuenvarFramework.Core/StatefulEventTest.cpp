/*
 * Checks the two announcements of a stateful value, the new value first and then the change from
 * old to new, also when a handler sets the value again or destroys its owner.
 */
#include "QuenvarFramework.Core/StatefulEvent.h"

#include <gmock/gmock.h>

namespace QuenvarFramework {
namespace {

TEST(StatefulEventTest, EverySetIsAnnouncedFirstAsAValueThenAsAChange) {
    StatefulEvent<int> tab(-1);
    std::vector<std::string> calls;
    // Subscribed first but called second: the order depends on the event, not on the subscription.
    tab.OnValueChangedDelta().Subscribe([&](int from, int to) { calls.push_back(Format("{0}>{1}", from, to)); });
    tab.OnValueChanged().Subscribe([&](int) { calls.push_back(tab.ToString()); });

    tab.SetValue(2);
    tab.SetValue(2);
    // Silent, yet remembered: the next change is reported as "5>6".
    tab.SetValueWithoutNotify(5);
    tab.SetValue(6);

    EXPECT_THAT(calls, testing::ElementsAre("2", "-1>2", "2", "2>2", "6", "5>6"));
    EXPECT_TRUE(tab == StatefulEvent<int>(6));
    EXPECT_EQ(StatefulEvent<bool>(true).ToString(), "True");
}

TEST(StatefulEventTest, AHandlerMaySetItAgainOrDestroyIt) {
    auto value = std::make_unique<StatefulEvent<int>>(0);
    std::vector<std::pair<int, int>> changes;
    value->OnValueChangedDelta().Subscribe([&](int from, int to) { changes.emplace_back(from, to); });
    value->OnValueChanged().Subscribe([&](int set) {
        if (set == 1)
            value->SetValue(2);
        else if (set == 3)
            value.reset();
    });

    value->SetValue(1);
    value->SetValue(3);

    // The nested set finishes before the outer one reports its change, hence (1, 2) before (0, 1).
    // Setting 3 destroys the value during the first announcement, so no change follows.
    EXPECT_THAT(changes, testing::ElementsAre(std::pair(1, 2), std::pair(0, 1)));
}

} // namespace
} // namespace QuenvarFramework
