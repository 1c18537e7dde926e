/*
 * Checks that Quit() returns only after every job has run on a worker thread, including jobs
 * posted by other jobs, and that a throwing job is logged without stopping the rest.
 */
#include "engine/net/WorkerPool.h"

#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using WorkerPoolTest = Support::EngineTest;

TEST_F(WorkerPoolTest, QuittingWaitsForEveryJobAlsoThoseThatJobsPost) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<int> doneElsewhere = 0;
    WorkerPool& pool = Slot<WorkerPool>();
    pool.Post([] { throw Error("broken job"); });
    for (int i = 0; i < 200; ++i)
        pool.Post([&] { pool.Post([&] { doneElsewhere += std::this_thread::get_id() != mainThread ? 1 : 0; }); });

    Quit();
    EXPECT_EQ(doneElsewhere, 200);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken job")));
}

} // namespace
} // namespace Engine
