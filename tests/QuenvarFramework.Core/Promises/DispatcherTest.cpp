/*
 * Checks how work and promise settlements move between threads. Actions posted to the Dispatcher
 * wait until the main thread calls Step, so a test can look at the state before and after a frame.
 * Promises settled with the flag true, or created for the main thread, use the same route to run
 * their callbacks there. The stress tests repeat short operations on several threads to bring
 * about overlaps.
 */
#include "QuenvarFramework.Core/Promises/Promise.h"
#include "QuenvarFramework.Core/RegisterTypes.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

#include <future>
#include <set>
#include <thread>

namespace QuenvarFramework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DispatcherTest : public Support::EngineTest {
protected:
    DispatcherTest() { RegisterCoreTypes(); }

    // Waits for the thread to end, so the test can read what the worker did without a race.
    static void OnWorker(const Action<>& action) { std::thread(action).join(); }
};

TEST_F(DispatcherTest, ABatchRunsInOrderAndWhatItPostsWaitsAFrame) {
    std::vector<int> calls;
    // The first action posts a third and then throws. The second must still run in the same step,
    // and the third has to wait for a later one.
    Dispatcher::RunOnMainThread([&] {
        Dispatcher::RunOnMainThread([&] { calls.push_back(3); });
        calls.push_back(1);
        throw Error("broken");
    });
    Dispatcher::RunOnMainThread([&] { calls.push_back(2); });
    EXPECT_THAT(calls, IsEmpty());

    Step();
    EXPECT_THAT(calls, ElementsAre(1, 2));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken")));
    Step(2);
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));
    EXPECT_TRUE(SceneObject::FindByName("Dispatcher"));
}

TEST_F(DispatcherTest, ASettlementIsPostedUnlessItIsOnTheKnownMainThread) {
    const auto early = Promise<int>::Create();
    // Before the first step the main thread is not known yet, so the settlement is posted even
    // though this is that thread. After a step the same call settles at once.
    early.Resolve(1, true);
    EXPECT_TRUE(early.IsPending());
    Step();
    EXPECT_FALSE(early.IsPending());

    const auto direct = Promise<int>::Create();
    direct.Resolve(1, true);
    EXPECT_FALSE(direct.IsPending());

    const auto typed = Promise<int>::Create();
    const auto plain = Promise<>::Create();
    int onMain = 0;
    typed.Done([&](int result) { onMain += Dispatcher::IsOnMainThread() ? result : 0; });
    plain.Catch([&](const ErrorPtr&) { onMain += Dispatcher::IsOnMainThread() ? 1 : 0; });
    OnWorker([&] {
        typed.Resolve(10, true);
        plain.Reject(MakeError("no"), true);
    });
    EXPECT_TRUE(typed.IsPending() && plain.IsPending());
    Step();
    // 10 from the typed promise and 1 from the plain one. A callback run on the worker would have
    // added 0.
    EXPECT_EQ(onMain, 11);

    // A plain promise refuses on the worker, a typed one where the settlement runs.
    OnWorker([&] {
        typed.Reject(MakeError("no"), true);
        plain.Reject(MakeError("no"), true);
    });
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Trying to reject promise with state: Rejected"));
    Step();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Trying to reject promise with state: Resolved"));
}

TEST_F(DispatcherTest, WorkersMayListenToAMainThreadPromiseBeforeWhileAndAfterItSettles) {
    constexpr int Rounds = 2000;
    int calls = 0;
    const auto count = [&] { calls += Dispatcher::IsOnMainThread() ? 1 : 0; };

    const auto settled = Promise<>::CreateForMainThread();
    settled.Resolve();
    OnWorker([&] { settled.Done(count); });
    // The promise is already settled, but the worker must not run the callback itself. It waits
    // for a step and accounts for the 1 in the final sum.
    EXPECT_EQ(calls, 0);

    std::atomic<bool> finished = false;
    std::jthread worker([&] {
        for (int i = 0; i < Rounds; ++i) {
            const auto promise = Promise<>::CreateForMainThread();
            promise.ResolveOnMainThread();
            // The resolution was posted one line earlier and the main thread is stepping
            // meanwhile, so these listeners may arrive before, during or after the settlement.
            promise.Then(count).Always(count);
        }
        finished = true;
    });
    while (!finished)
        Step();
    // The last callbacks may have been posted after the loop's final step and before it saw the
    // flag. One more step runs them.
    Step();
    // Two callbacks for each of 2000 rounds and one from the start make 4001, so none is lost or
    // run twice.
    EXPECT_EQ(calls, 1 + 2 * Rounds);
}

TEST_F(DispatcherTest, ThreadsShareThePoolsAndNeverSeeAnIdTwice) {
    constexpr std::size_t Rounds = 2000;
    const auto shared = Promise<>::Create();
    const auto churn = [shared] {
        std::vector<int> ids;
        for (std::size_t i = 0; i < Rounds; ++i) {
            // Copies and drops one shared handle on three threads at once, while the line below
            // creates promises of two types that are released immediately.
            const IPromise<> copy = shared;
            ids.push_back(i % 2 == 0 ? Promise<>::Resolved().Id() : Promise<int>::Resolved(1).Id());
        }
        return ids;
    };
    std::array workers{std::async(std::launch::async, churn), std::async(std::launch::async, churn),
                       std::async(std::launch::async, churn)};
    std::set<int> ids;
    for (auto& worker : workers)
        std::ranges::copy(worker.get(), std::inserter(ids, ids.end()));
    // 3 * 2000 = 6000 different ids. A promise that reuses pooled storage must still get a new id,
    // or the set would be smaller.
    EXPECT_EQ(ids.size(), workers.size() * Rounds);
}

TEST_F(DispatcherTest, ACallbackMayHandTheLastHandleToAWorkerThatDropsIt) {
    auto promise = Promise<std::string>::Create();
    // At 100 characters the text is too long for the inline buffer of the usual std::string
    // implementations, so it lives on the heap.
    const std::string text(100, 'x');
    // The worker, not the settling thread, drops the last handle while the promise settles.
    promise.Done([&](const std::string&) { std::thread([handed = std::move(promise)] {}).join(); });
    std::string seen;
    // The handle is still valid here, since the callback above moves it away only when it runs.
    // This second callback must receive the text although the last handle has been dropped by
    // then.
    promise.Done([&](const std::string& result) { seen = result; });
    promise.Resolve(text);
    EXPECT_EQ(seen, text);
}

TEST_F(DispatcherTest, RunAsyncLeavesTheMainThread) {
    // Makes the main thread known, so that IsOnMainThread can tell the worker apart.
    Step();
    std::promise<int> answer;
    Dispatcher::RunAsync([&](int state) { answer.set_value(Dispatcher::IsOnMainThread() ? 0 : state); }, 5);
    // Blocks until the worker has answered. 5 is the state passed along, and 0 would mean that the
    // action ran on the main thread.
    EXPECT_EQ(answer.get_future().get(), 5);
    Quit();
}

} // namespace
} // namespace QuenvarFramework
