/*
 * Checks what a single window owes its callers: arguments, results, hide promises and the way it
 * is loaded and hidden. A result promise belongs to the latest request and is settled by the
 * window's own Resolve or Reject, while a hide promise follows the hide itself. Several tests hold
 * a promise across steps to see when it changes state.
 */
#include "QuenvarFramework.Windows/ProbeWindows.h"
#include "engine/ui/Canvas.h"

#include <gmock/gmock.h>

namespace QuenvarFramework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using WindowBases = ProbeWindowsTest;

TEST_F(WindowBases, AWindowShowsOnceWithTheLatestArguments) {
    Windows()->Show<Note>();
    const Ref<Question> question = Windows()->Show<Question>("first");
    // Note is still animating, so the window waits and the newer argument replaces "first". By
    // "third" it is already up, and the hook does not run again.
    question->Show("second");
    Settle();
    question->Show("third");
    Settle();
    EXPECT_THAT(question->asked, ElementsAre("second"));
}

TEST_F(WindowBases, OnlyTheLatestResultIsSettledOnceAndNeverByHiding) {
    const Ref<Question> question = Windows()->GetWindow<Question>();
    EXPECT_FALSE(question->Result());
    // Nobody has asked for a result yet, so both calls must pass without effect.
    question->Resolve(1);
    question->Reject(MakeError("nobody listens"));

    const IPromise<int> dropped = Windows()->Show<Question, std::string, int>("a");
    const IPromise<int> latest = Windows()->Show<Question, std::string, int>("b");
    Windows()->HideAll();
    Settle();
    EXPECT_TRUE(latest.IsPending());

    int answer = 0;
    latest.Done([&](int value) { answer = value; });
    question->Resolve(7);
    question->Resolve(8);
    question->Reject(MakeError("too late"));
    EXPECT_EQ(answer, 7);
    EXPECT_TRUE(question->Resolved());
    EXPECT_TRUE(dropped.IsPending());
}

TEST_F(WindowBases, AListenerOfTheResultMayAskAgain) {
    int second = 0;
    // The listener asks again while the first result is being delivered. The window must keep the
    // new promise when delivery ends, or the second answer would reach nobody.
    Windows()->Show<Guess, int>().Done(
        [&](int) { Windows()->Show<Guess, int>().Done([&](int value) { second = value; }); });
    Windows()->GetWindow<Guess>()->Resolve(1);
    Windows()->GetWindow<Guess>()->Resolve(2);
    EXPECT_EQ(second, 2);
}

TEST_F(WindowBases, TheHidePromiseIsForTheEndOfTheNextHide) {
    const Ref<Note> note = Windows()->GetWindow<Note>();
    IPromise<> following;
    // Asked from inside its own listener, the window must hand out a new promise for the next
    // hide, not the one just settled.
    note->HidePromise().Done([&] { following = note->HidePromise(); });
    Open<Note>()->Hide();
    Step(3);
    EXPECT_FALSE(following);

    Settle();
    ASSERT_TRUE(following);
    EXPECT_TRUE(following.IsPending());
    Open<Note>()->Hide();
    Settle();
    EXPECT_FALSE(following.IsPending());
}

TEST_F(WindowBases, AKeptAliveWindowHidesByItsCanvas) {
    const Ref<Alert> alert = Windows()->GetWindow<Alert>();
    // An ordinary window is hidden by switching its object off; Alert's object stays active and
    // its canvas is toggled instead.
    EXPECT_FALSE(Windows()->GetWindow<Note>()->Owner().IsActive());
    EXPECT_TRUE(alert->Owner().IsActive());
    EXPECT_FALSE(alert->Owner().GetComponent<Canvas>()->IsEnabled());
    Open<Alert>();
    EXPECT_TRUE(alert->Owner().GetComponent<Canvas>()->IsEnabled());
}

TEST_F(WindowBases, AMissingWindowIsReported) {
    const std::string notFound = "Error trying to get window of type Absent. Not found! Put window prefab with script "
                                 "Absent attached to it inside Resources/TestWindows";
    // Show gives back null for a missing window, but Hide throws; both log the failed lookup
    // first.
    EXPECT_FALSE(Windows()->Show<Absent>());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(notFound, "Cannot show window! Argument is null"));
    EXPECT_THROW(Windows()->Hide<Absent>(), Error);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(notFound));
}

struct Broken : Probe {
    void Init(WindowsManager&) override { throw Error("no buttons"); }
};

TEST_F(WindowBases, ADuplicateOrBrokenTemplateIsSkippedAndTheRestLoads) {
    TypeRegistry::Add<Broken>("Tests");
    WriteProbe("Broken", "Broken");
    WriteProbe("NoteCopy", "Note");
    // A new launch reads the templates added above. The copy clashes by its type, not its name,
    // and Note is the one kept.
    Launch();
    Boot();
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("no buttons"),
                            "Window <b>Broken</b> not initialized! Exception was thrown. Ignoring...",
                            "Ignoring window NoteCopy of type Note. Already added! Remove the duplicate from "
                            "Resources/TestWindows"));
    EXPECT_FALSE(SceneObject::FindByName("Broken"));
    EXPECT_EQ(Windows()->GetWindow<Note>()->Owner().Name(), "Note");
    EXPECT_EQ(Windows()->GetWindow<Shop>()->timesAppInitialized, 1);
    EXPECT_THROW(Windows()->Hide<Broken>(), Error);
    log.TakeErrors();
}

} // namespace
} // namespace QuenvarFramework
