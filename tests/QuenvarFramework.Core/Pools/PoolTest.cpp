/*
 * Checks object pools for plain objects and for scene components: the order of reuse, walks over
 * active objects, disposal and lifetimes. Objects are made by a function given to the pool and
 * travel between a free and an active state through Take and the return calls. Row records its
 * disposal, and the tests compare pointers to see which object came back.
 */
#include "QuenvarFramework.Core/Pools/Pool.h"

#include "QuenvarFramework.Core/Pools/BasePooled.h"
#include "QuenvarFramework.Core/Pools/BehaviourPool.h"
#include "QuenvarFramework.Core/Pools/SimplePool.h"
#include "support/engine/EngineTest.h"

namespace QuenvarFramework {

namespace {

using PoolTest = Support::EngineTest;

struct Row : BasePooled {
    void Dispose() override { disposed = true; }

    bool disposed = false;
};

struct Spark : Component {};

std::shared_ptr<Row> MakeRow() {
    return std::make_shared<Row>();
}

TEST_F(PoolTest, TheObjectReturnedLastIsTakenFirstAndByOneTakerOnly) {
    SimplePool<Row> pool(MakeRow);
    int returns = 0;
    pool.OnItemReturnedToPool().Subscribe([&](const auto&) { ++returns; });
    const auto first = pool.Take();
    const auto second = pool.Take();
    // Nothing has been given back yet, so a newly made object is announced as returned before it
    // is handed out.
    EXPECT_EQ(returns, 2);
    EXPECT_TRUE(first->Active());

    first->ReturnToPool();
    second->ReturnToPool();
    // Returning the same object again must change nothing. If it were stored twice, the next two
    // takers would share it.
    second->ReturnToPool();
    EXPECT_EQ(pool.Take(), second);
    EXPECT_EQ(pool.Take(), first);

    pool.ReturnAll();
    EXPECT_FALSE(first->Active() || second->Active());
    EXPECT_EQ(pool.Take(), second);
    // SimplePool throws when asked for a type it does not hold, whereas Pool gives null, as a
    // later test shows.
    EXPECT_THROW(pool.Take<Spark>(), Error);
}

TEST_F(PoolTest, AWalkOverTheActiveObjectsSeesThoseTakenMeanwhile) {
    const auto pool = Pool::Create(MakeRow);
    pool->Take();
    int seen = 0;
    // Each of the first four rows takes another one during the walk, so the list grows while it is
    // read. The fifth takes none and the walk ends.
    for (const std::shared_ptr<Row>& row : pool->GetActiveItems<Row>()) {
        if (row->Active() && ++seen < 5)
            pool->Take();
    }
    EXPECT_EQ(seen, 5);
}

TEST_F(PoolTest, AnObjectMayOutliveItsPool) {
    // The pool is a temporary and is gone at the end of this line. The row lives on and must not
    // reach for it when returned.
    const auto row = SimplePool<Row>(MakeRow).Take();
    row->ReturnToPool();
    EXPECT_FALSE(row->Active());
}

TEST_F(PoolTest, DisposingReachesOnlyFreeObjectsAndLeavesThePoolUsable) {
    std::vector<std::shared_ptr<Row>> made;
    const auto pool = Pool::Create([&] { return made.emplace_back(MakeRow()); });
    pool->WarmUp(2);
    // The wrong type gives null, yet the row on top has been taken and is now active. That is
    // made[1], as the last one returned goes first.
    EXPECT_FALSE(pool->Take<Spark>());
    EXPECT_EQ(*pool->GetActiveItems<Row>().begin(), made.at(1));
    EXPECT_EQ(Pool::GetPool(0), pool);

    Pool::DisposeAllPools();
    // The free row was disposed and the active one was left alone.
    EXPECT_TRUE(made[0]->disposed && !made[1]->disposed);
    EXPECT_THROW(Pool::GetPool(0), Error);
    EXPECT_TRUE(pool->Take<Row>());
    // No free row remained after disposal, so the Take had to make a third.
    EXPECT_EQ(made.size(), 3U);
}

TEST_F(PoolTest, ComponentsAreSwitchedOnWhenTakenAndForgottenWhenDestroyed) {
    BehaviourPool<Spark> pool([] { return SceneObject::Create("Spark")->AddComponent<Spark>(); });
    const Ref<Spark> first = pool.Take();
    const Ref<Spark> second = pool.Take();
    pool.Return(first);
    pool.Reset();
    // The object given back by Return is still switched on, while the one still taken at Reset has
    // been switched off.
    EXPECT_TRUE(first->Owner().IsActive());
    EXPECT_FALSE(second->Owner().IsActive());

    first->Owner().Destroy();
    // Once this step has passed, the pool has to skip the destroyed object, or Take would hand out
    // a dead reference.
    Step();
    EXPECT_EQ(pool.Take(), second);
    EXPECT_TRUE(second->Owner().IsActive());
    // Both objects are gone or in use, so a new one is made.
    EXPECT_TRUE(pool.Take());
}

} // namespace

} // namespace QuenvarFramework
