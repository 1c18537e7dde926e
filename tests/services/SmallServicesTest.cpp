/*
 * Tests the server clock, the resource loader, the coroutine host and the notification records,
 * each in a few steps. The loader and the coroutine host come from a booted application; the clock
 * is added to a scene object and initialised by hand, and the cache is a plain local object. Time
 * moves only through the simulated clock and explicit frames, so published seconds and frame
 * counts can be compared exactly.
 */
#include "QuenvarFramework.Core/Contracts/ICoroutineManager.h"
#include "QuenvarFramework.Core/Contracts/IResourcesManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Time.h"
#include "engine/reflection/Json.h"
#include "services/QuenvarFramework.Notifications/NotificationsCache.h"
#include "services/QuenvarFramework.Notifications/NotificationsConfig.h"
#include "services/QuenvarFramework.ServerTimeManager/ServerTimeManager.h"
#include "support/app/AppTest.h"

#include <gmock/gmock.h>

namespace QuenvarFramework {

namespace {

using ClockTest = Support::AppTest;
using ResourcesManagerTest = Support::AppTest;
using RoutineHostTest = Support::AppTest;
using NotificationRecordsTest = Support::AppTest;

TEST_F(ClockTest, PublishesEachNewSecondOnceItHasInitialised) {
    const auto setClock = [](std::int64_t seconds) { Time::SimulateClock(DateTime::FromUnixSeconds(seconds)); };
    setClock(1000);
    const auto clock = SceneObject::Create("Clock")->AddComponent<ServerTimeManager>();
    std::vector<std::int64_t> published;
    clock->Now().OnValueChanged().Subscribe([&](std::int64_t second) { published.push_back(second); });
    Step();
    // Before Init the observable second stays at 0 and nothing is published, though GetUnixNow
    // already answers.
    EXPECT_EQ(clock->Now().Value(), 0);
    EXPECT_EQ(Await(clock->GetUnixNow()), 1000);

    clock->Init();
    StepFor(2.5);
    // No frame follows this change, yet 900 is among the published seconds and 910 - 900 leaves
    // 10. A step backwards is published like any other change.
    setClock(900);
    EXPECT_EQ(clock->GetSecondsLeft(910), 10);
    // A moment in the past leaves 0. The lowest value also shows that the subtraction does not
    // wrap around to a huge positive number.
    EXPECT_EQ(clock->GetSecondsLeft(std::numeric_limits<std::int64_t>::min()), 0);
    EXPECT_THAT(published, testing::ElementsAre(1000, 1001, 1002, 900));
}

TEST_F(ResourcesManagerTest, LoadsByTypeAndAnswersWhatIsMissingWithNull) {
    // Written as b before a, yet loaded as a before b: the order goes by name.
    WriteAsset("Things/b.txt", "second");
    WriteAsset("Things/a.txt", "first");
    WriteAsset("Things/c.json", R"({"$type": "Notification"})");
    Boot();
    const auto resources = Module<IResourcesManager>();
    // LoadAll replaces what the vector held, so the five null entries are gone and two texts
    // remain.
    std::vector<std::shared_ptr<TextAsset>> texts(5);
    resources->LoadAll<TextAsset>("Things", texts);
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(texts[0]->Text(), "first");
    // The json file is a Notification by its $type: it counts as an Asset but not among the texts.
    EXPECT_EQ(Await(resources->LoadAllAsync<Asset>("Things")).size(), 3U);
    // The same pointer comes back, so a second load shares the object already loaded.
    EXPECT_EQ(resources->Load("Things/b"), texts[1]);
    EXPECT_FALSE(resources->Exists<SceneObject>("Things/b"));
    EXPECT_EQ(Await(resources->LoadAsync<TextAsset>("Things/none")), nullptr);
}

// Counts once when it starts and once for each later frame. The counter is reached through a
// pointer and must outlive the routine.
Routine CountFrames(int* count) {
    while (true) {
        ++*count;
        co_await NextFrame();
    }
}

TEST_F(RoutineHostTest, RoutinesRunUntilTheyAreStoppedOrTheModuleUnloads) {
    Boot();
    Step();
    const auto host = Module<ICoroutineManager>();
    int first = 0;
    int second = 0;
    RoutineHandle handle;
    host->Begin(CountFrames(&first), handle);
    // The handle now stands for the second routine, so Stop leaves the first one running. Stopping
    // the cleared handle again does nothing.
    host->Begin(CountFrames(&second), handle);
    host->Stop(handle);
    host->Stop(handle);
    EXPECT_FALSE(handle);
    Step(2);
    host->Unload();
    Step(2);
    // One count at Begin and one for each of two frames make 3; the frames after Unload add none.
    // The second was stopped after its count at Begin.
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 1);
}

TEST_F(NotificationRecordsTest, TheConfigurationLeadsToItsAssets) {
    WriteConfig("NotificationChannel", R"("id": "main")");
    WriteConfig("Notification", R"("titleKey": "#back")");
    // WriteConfig returns the path that Load expects, without the extension. The links inside use
    // the same form.
    const auto config = Resources::Load<NotificationsConfig>(WriteConfig("NotificationsConfig", R"(
        "defaultChannel": {"Path": "Configs/NotificationChannel"},
        "comeBackNotifications": [{"hours": 24, "notification": {"Path": "Configs/Notification"}}])"));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->MainChannel()->id, "main");
    EXPECT_EQ(config->GetComeBackNotifications().at(0).notification.Value()->titleKey, "#back");
}

TEST_F(NotificationRecordsTest, TheCacheKeepsTheLatestNumberOfEachIdentifier) {
    NotificationsCache cache;
    cache.SetId("a", 1);
    cache.SetId("b", 2);
    // Setting a known identifier drops its old entry and appends the new one, so "a" ends up
    // behind "b".
    cache.SetId("a", 3);
    EXPECT_EQ(ToJson(cache), R"({"enabled":true,"notifications":[{"notificationId":"b","id":2},)"
                             R"({"notificationId":"a","id":3}]})");
    int id = 0;
    EXPECT_TRUE(cache.TryGetId("a", id) && id == 3);
    // Identifiers are case-sensitive, and a miss overwrites the 3 in id with -1.
    EXPECT_TRUE(!cache.TryGetId("A", id) && id == -1);
}

} // namespace

} // namespace QuenvarFramework
