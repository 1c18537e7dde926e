/*
 * Tests the two event logs that are written as one JSON object per line: the plain reporter and
 * the game's analytics. Both discard events until they are switched on, the reporter by its
 * component or Activate and the analytics by enabling collection. The tests read the files back
 * whole, so field order, escaping and timestamps all matter.
 */
#include "engine/scene/SceneObject.h"
#include "engine/storage/DataFiles.h"
#include "platform/analytics/EventReporter.h"
#include "platform/analytics/GameAnalytics.h"
#include "support/engine/EngineTest.h"

namespace Platform {
namespace {

using namespace Engine;

class AnalyticsTest : public Support::EngineTest {
protected:
    // The callback writes to a local variable, so its answer has to arrive during the Step, before
    // this returns. The check in between makes sure that it is not given inside the call.
    std::optional<AnalyticsStatus> Check() {
        std::optional<AnalyticsStatus> status;
        Slot<GameAnalytics>().CheckPrerequisites([&](AnalyticsStatus answer) { status = answer; });
        EXPECT_FALSE(status);
        Step();
        return status;
    }
};

TEST_F(AnalyticsTest, TheReporterAppendsALineAnEventOnceItsComponentExists) {
    Slot<EventReporter>().ReportEvent("too early");
    SceneObject::Create("Reporter")->AddComponent<EventReporterActivator>();
    Slot<EventReporter>().ReportEvent("one");
    // The line break has to be escaped, or one event would take up two lines.
    Slot<EventReporter>().ReportEvent("two\nlines");

    EXPECT_EQ(DataFiles::Read(EventReporter::FileName), R"({"time":"2027-01-15T08:00:00Z","event":"one"}
{"time":"2027-01-15T08:00:00Z","event":"two\nlines"}
)");
}

TEST_F(AnalyticsTest, AGamesEventsCarryTheirParametersAndTheUser) {
    ASSERT_EQ(Check(), AnalyticsStatus::Available);
    GameAnalytics& analytics = Slot<GameAnalytics>();
    analytics.LogEvent("not collected", {});
    analytics.SetCollectionEnabled(true);
    analytics.SetUserId("ann");
    analytics.SetUserProperty("team", "red");
    // The later value replaces the earlier one, so only "blue" is written.
    analytics.SetUserProperty("team", "blue");
    analytics.LogEvent("hit", {{"level", 5}, {"hero", "Bo"}, {"aim", double{3.14F}}});

    EXPECT_EQ(DataFiles::Read(GameAnalytics::FileName),
              R"({"time":"2027-01-15T08:00:00Z","event":"hit","parameters":{"level":5,"hero":"Bo",)"
              R"("aim":3.140000104904175},"user":{"id":"ann","team":"blue"}})"
              "\n");
}

TEST_F(AnalyticsTest, AFileThatCannotBeWrittenIsUnavailableAndWarnsOnce) {
    // A file that takes the folder's name keeps the log from being created inside it.
    DataFiles::Write("analytics", "a file where the folder should be");
    EXPECT_EQ(Check(), AnalyticsStatus::UnavailableNoStorage);

    Slot<EventReporter>().Activate();
    Slot<EventReporter>().ReportEvent("one");
    Slot<EventReporter>().ReportEvent("two");
    // Two events are lost, but the warning must not repeat for each.
    EXPECT_EQ(log.Count("Analytics events are being lost"), 1);
}

} // namespace
} // namespace Platform
