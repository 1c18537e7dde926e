/*
 * Moves work between threads: posted actions wait in a locked backlog until a component's frame
 * callback runs them, while asynchronous ones go straight to a worker pool. The load hook sets up
 * both, then fills the pool of plain promises. The first processed step decides which thread
 * counts as the main one.
 */
#include "QuenvarFramework.Core/Promises/Dispatcher.h"

#include "QuenvarFramework.Core/Promises/Promise.h"
#include "engine/base/Log.h"
#include "engine/net/WorkerPool.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <mutex>
#include <thread>

namespace QuenvarFramework {
namespace {

struct Backlog {
    static constexpr std::size_t Capacity = 8;

    Backlog() {
        posted.reserve(Capacity);
        spare.reserve(Capacity);
    }

    Ref<SceneObject> instance;
    std::atomic<std::thread::id> mainThread;
    // Lets a step without posts skip the mutex; a post that this check just misses leaves the flag
    // set for the next step.
    std::atomic<bool> queued = false;
    std::mutex mutex;
    std::vector<Action<>> posted;
    std::vector<Action<>> spare; ///< The emptied list of the last batch.
};

class DispatcherStep : public Component {
    void OnFrame() override { Dispatcher::Process(); }
};

} // namespace

void Dispatcher::Describe(TypeBuilder<Dispatcher>& type) {
    type.Declare(LoadHook{[] {
        Initialize();
        Promise<>::Init();
    }});
}

void Dispatcher::Initialize() {
    // In this order, so that the backlog outlasts the workers that post to it.
    Backlog& backlog = Slot<Backlog>();
    Slot<WorkerPool>();
    if (backlog.instance)
        return;
    backlog.instance = SceneObject::Create("Dispatcher");
    backlog.instance->KeepAcrossScenes();
    backlog.instance->AddComponent<DispatcherStep>();
}

bool Dispatcher::IsOnMainThread() {
    const Backlog* backlog = FindSlot<Backlog>();
    return backlog && backlog->mainThread.load() == std::this_thread::get_id();
}

void Dispatcher::RunOnMainThread(Action<> action) {
    Backlog& backlog = Slot<Backlog>();
    const std::lock_guard lock(backlog.mutex);
    backlog.posted.push_back(std::move(action));
    backlog.queued = true;
}

void Dispatcher::RunAsync(Action<> action) {
    Slot<WorkerPool>().Post(std::move(action));
}

void Dispatcher::Process() {
    Backlog& backlog = Slot<Backlog>();
    if (backlog.mainThread.load() == std::thread::id())
        backlog.mainThread = std::this_thread::get_id();
    if (!backlog.queued)
        return;

    // Two lists trade places to reuse their capacity: with three actions posted, `batch` gets the
    // three and `posted` the emptied spare.
    std::vector<Action<>> batch = std::move(backlog.spare);
    {
        const std::lock_guard lock(backlog.mutex);
        batch.swap(backlog.posted);
        backlog.queued = false;
    }
    // Runs unlocked, so an action may post again; the new one lands in `posted` and waits for the
    // next step.
    for (const Action<>& action : batch)
        RunLogged(action);
    batch.clear();
    backlog.spare = std::move(batch);
}

} // namespace QuenvarFramework
