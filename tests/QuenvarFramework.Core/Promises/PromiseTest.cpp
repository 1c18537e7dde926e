/*
 * Drives promises through their public interface and checks which callbacks run, in what order and
 * with what values. ListenTo attaches a callback of each kind, the callbacks leave one string per
 * call in the shared list calls, and the tests compare that list in full. Errors that a promise
 * logs rather than throws are collected by log. Because calls grows through a whole test, a test
 * with two phases empties it between them.
 */
#include "QuenvarFramework.Core/Promises/Promise.h"

#include "support/engine/LogCapture.h"

#include <gmock/gmock.h>

#include <ranges>

namespace QuenvarFramework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PromiseTest : public testing::Test {
protected:
    /// One callback of every kind, each noting what it receives.
    void ListenTo(const IPromise<int>& promise) {
        // Cuts to a whole percentage: 0.5 becomes "progress 50" and 2 becomes "progress 200", so a
        // report above 1 stays visible.
        promise.Progress([this](float progress) { Note("progress", static_cast<int>(progress * 100)); });
        // Notes 1 only if the error received equals the fixture's own, so "catch 1" shows that the
        // error arrived unchanged.
        promise.Catch([this](const ErrorPtr& received) { Note("catch", received == error); });
        promise.Always([this](int result) { Note("always", result); });
        promise.Done([this](int result) { Note("done", result); });
        promise.Then([this](int result) { Note("then", result); }, [this](const ErrorPtr&) { Note("else", 0); });
    }

    void Note(const std::string& what, int value) { calls.push_back(what + " " + std::to_string(value)); }

    // Returns the error of a rejected promise, and an empty ErrorPtr for one that is pending or
    // resolved.
    template <class T>
    static ErrorPtr ErrorOf(const IPromise<T>& promise) {
        ErrorPtr found;
        // On a settled promise Catch runs its callback at once, so found is filled before the
        // return. A pending one must be skipped, since it would keep a callback that refers to a
        // local variable of this call.
        if (!promise.IsPending())
            promise.Catch([&](const ErrorPtr& received) { found = received; });
        return found;
    }

    Support::LogCapture log;
    const ErrorPtr error = MakeError("no luck");
    std::vector<std::string> calls;
};

TEST_F(PromiseTest, SuccessReachesEarlyAndLateListenersAlike) {
    const auto promise = Promise<int>::Create();
    ListenTo(promise);
    promise.ReportProgress(2);
    promise.ReportProgress(0.5F);
    promise.Resolve(7);
    // std::exchange hands over the recorded calls and leaves the list empty for the late listeners
    // below.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("progress 200", "progress 50", "always 7", "done 7", "then 7"));

    ListenTo(promise);
    // A late listener gets only the last report, 0.5, and not the earlier 2.
    EXPECT_THAT(calls, ElementsAre("progress 50", "always 7", "done 7", "then 7"));
}

TEST_F(PromiseTest, FailureReachesEarlyAndLateListenersAlike) {
    const auto promise = Promise<int>::Create();
    ListenTo(promise);
    promise.Reject(error);
    // Always also runs on a rejection and then gets 0, as there is no result to pass.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("catch 1", "always 0", "else 0"));

    ListenTo(promise);
    EXPECT_THAT(calls, ElementsAre("catch 1", "always 0", "else 0"));
}

TEST_F(PromiseTest, WhatComesAfterTheSettlementIsLoggedAndIgnored) {
    const auto plain = Promise<>::Create();
    const auto typed = Promise<int>::Create();
    plain.Resolve();
    typed.Reject(error);
    ListenTo(typed);
    // The promise is already rejected, so ListenTo has just added its calls; they are dropped to
    // leave only what the lines below might cause.
    calls.clear();

    plain.Resolve();
    plain.Reject(error);
    plain.ReportProgress(1);
    typed.Resolve(1);
    typed.ReportProgress(1);

    // The messages are matched letter for letter, so a change of wording in the promise has to be
    // repeated here.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Trying to relolve promise with state: Resolved",
                                              "Trying to reject promise with state: Resolved",
                                              "Trying to report progress on promise with state: Resolved",
                                              "Trying to relolve promise with state: Rejected",
                                              "Trying to report progress on promise with state Rejected"));
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(plain.CurrentState(), PromiseState::Resolved);
    EXPECT_EQ(ErrorOf(typed), error);
}

TEST_F(PromiseTest, ThenFollowsProgressAndOutcome) {
    const auto source = Promise<int>::Create();
    // Two links without callbacks: the report of 0.25 and the error have to pass through both to
    // reach derived.
    const IPromise<> derived = source.Then().Then();
    float progress = 0;
    derived.Progress([&](float reported) { progress = reported; });
    source.ReportProgress(0.25F);
    EXPECT_EQ(progress, 0.25F);
    source.Reject(error);
    EXPECT_EQ(ErrorOf(derived), error);

    EXPECT_EQ(Promise<int>::Resolved(1).Then().CurrentState(), PromiseState::Resolved);
}

TEST_F(PromiseTest, AThrowingCallbackStopsTheRestAndReachesTheSettler) {
    const auto promise = Promise<int>::Create();
    // Registered before ListenTo, so it runs first and its exception keeps the others from being
    // called.
    const IPromise<> derived = promise.Then([](int) { throw Error("broken"); });
    ListenTo(promise);

    EXPECT_THROW(promise.Resolve(1), Error);
    // The state changes before the callbacks run, so the promise stays resolved though Resolve
    // threw, while derived is never settled.
    EXPECT_EQ(promise.CurrentState(), PromiseState::Resolved);
    EXPECT_TRUE(derived.IsPending());
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(PromiseTest, CallbacksMayListenSettleAndDropTheLastHandle) {
    auto promise = Promise<std::string>::Create();
    // Too long for the internal buffer of the usual std::string, so the comparisons below read
    // heap memory that must outlive the handle.
    const std::string text(100, 'x');
    promise.Progress([&](float) {
        // Callbacks added during a report are still reached by that same report: the three notes
        // come first, then the fourth addition resolves the promise from inside it.
        for (int i = 0; i < 3; ++i)
            promise.Progress([this, i](float) { Note("added", i); });
        promise.Progress([&](float) { promise.Resolve(text); });
    });
    // Drops the last handle while the callbacks are running; the next Done must still get the
    // whole text.
    promise.Done([&](const std::string&) { promise = nullptr; });
    promise.Done([&](const std::string& result) { Note("intact", result == text); });

    promise.ReportProgress(0);

    EXPECT_THAT(calls, ElementsAre("added 0", "added 1", "added 2", "intact 1"));
    EXPECT_THROW(promise.Id(), Error);

    // The same again, with Resolve called directly instead of from within a progress callback.
    auto settled = Promise<std::string>::Create();
    settled.Done([&](const std::string&) { settled = nullptr; });
    settled.Done([&](const std::string& result) { Note("settled", result == text); });
    settled.Resolve(text);
    EXPECT_EQ(calls.back(), "settled 1");
}

TEST_F(PromiseTest, SettlingBreaksACycleThroughACallback) {
    const auto captured = std::make_shared<int>();
    const auto promise = Promise<>::Create();
    // The promise owns callbacks that own the promise, a cycle that would keep both alive.
    promise.Catch([promise, captured](const ErrorPtr&) {});
    promise.Progress([promise, captured](float) {});
    promise.Resolve();
    // Back to one owner: settling destroyed both lambdas, including the Catch that was never
    // called.
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_FALSE(promise.HasOtherHolders());
}

TEST_F(PromiseTest, AReleasedPromiseComesBackAsNew) {
    int lastId = 0;
    for (const bool settle : {true, false, true}) {
        const auto promise = Promise<int>::Create();
        // lastId is the previous id plus one, so each new promise needs a higher id than the one
        // before.
        EXPECT_GE(promise.Id(), lastId);
        ASSERT_TRUE(promise.IsPending());
        promise.ReportProgress(0.5F);
        ListenTo(promise);
        if (settle)
            promise.Resolve(7);
        lastId = promise.Id() + 1;
        // Three calls are always, done and then. The 0.5 was reported before anyone listened and
        // is not repeated on settling; an unsettled promise is released without calling anyone,
        // and its callbacks must not turn up in the next round.
        EXPECT_EQ(std::exchange(calls, {}).size(), settle ? 3U : 0U);
    }
    ListenTo(Promise<int>::Rejected(error));
    ListenTo(Promise<int>::Resolved(1));
    EXPECT_THAT(calls, ElementsAre("catch 1", "always 0", "else 0", "progress 0", "always 1", "done 1", "then 1"));
}

TEST_F(PromiseTest, AllCountsSuccessesAndFailsWithTheFirstFailure) {
    const std::vector inputs{Promise<int>::Create(), Promise<int>::Create(), Promise<int>::Create(),
                             Promise<int>::Create()};
    std::vector<float> progress;
    const IPromise<> all = Promise<>::All(inputs, [&](float share) { progress.push_back(share); });
    // The separate-argument form accepts promises of different result types, here two with int and
    // one without a result.
    const IPromise<> successes = Promise<>::All(inputs[0], inputs[3], Promise<>::Resolved());

    inputs[0].Resolve(1);
    inputs[1].Reject(error);
    inputs[2].Reject(MakeError("later"));
    EXPECT_TRUE(successes.IsPending());
    inputs[3].Resolve(1);

    EXPECT_EQ(ErrorOf(all), error);
    // A share is successes divided by inputs: 1/4 after the first, 2/4 after the last. The two
    // rejections add nothing, and the second success is still counted although all has already
    // failed.
    EXPECT_THAT(progress, ElementsAre(0.25F, 0.5F));
    EXPECT_EQ(successes.CurrentState(), PromiseState::Resolved);
    EXPECT_EQ(Promise<>::All().CurrentState(), PromiseState::Resolved);
}

TEST_F(PromiseTest, AllWalksALazySequenceTwice) {
    int produced = 0;
    // A new promise is made each time an element is read. Three elements and six promises mean two
    // passes, so a function in a lazy view runs twice per element.
    const auto produce = [&](int) { return Promise<int>::Resolved(++produced); };
    EXPECT_FALSE(Promise<>::All(std::views::iota(0, 3) | std::views::transform(produce)).IsPending());
    EXPECT_EQ(produced, 6);
}

TEST_F(PromiseTest, TheFirstToSettleDecidesARaceAndTheRestAreSilent) {
    const std::vector inputs{Promise<int>::Create(), Promise<int>::Create(), Promise<int>::Create()};
    ListenTo(Promise<int>::Race(inputs));
    // One input is already rejected, so this race is lost at once and the later success of
    // inputs[0] cannot change it.
    const IPromise<> lost = Promise<>::Race(inputs[0], Promise<>::Rejected(error));

    inputs[1].Resolve(2);
    inputs[0].Resolve(1);
    inputs[2].Reject(error);

    EXPECT_THAT(calls, ElementsAre("always 2", "done 2", "then 2"));
    EXPECT_EQ(ErrorOf(lost), error);
    // With no inputs nobody can win, so the race stays pending, whereas an empty All resolves at
    // once.
    EXPECT_TRUE(Promise<>::Race().IsPending());
}

} // namespace
} // namespace QuenvarFramework
