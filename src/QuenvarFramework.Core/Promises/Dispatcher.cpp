#include "QuenvarFramework.Core/Promises/Dispatcher.h"

#include "engine/base/Log.h"
#include "engine/base/Slot.h"

#include <future>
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

    std::atomic<std::thread::id> mainThread;
    std::atomic<bool> queued = false;
    std::mutex mutex;
    std::vector<Action<>> posted;
    std::vector<Action<>> spare; ///< The emptied list of the last batch.
};

/// Destroying it waits for the actions that are still running.
struct Workers {
    std::mutex mutex;
    std::vector<std::future<void>> running;
};

} // namespace

void Dispatcher::Initialize() {
    // In this order, so that the backlog outlasts the workers that post to it.
    Slot<Backlog>();
    Slot<Workers>();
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
    Workers& workers = Slot<Workers>();
    const std::lock_guard lock(workers.mutex);
    std::erase_if(workers.running, [](const std::future<void>& work) {
        return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    workers.running.push_back(std::async(std::launch::async, [action = std::move(action)] { RunLogged(action); }));
}

void Dispatcher::Process() {
    Backlog& backlog = Slot<Backlog>();
    if (backlog.mainThread.load() == std::thread::id())
        backlog.mainThread = std::this_thread::get_id();
    if (!backlog.queued)
        return;

    std::vector<Action<>> batch = std::move(backlog.spare);
    {
        const std::lock_guard lock(backlog.mutex);
        batch.swap(backlog.posted);
        backlog.queued = false;
    }
    for (const Action<>& action : batch)
        RunLogged(action);
    batch.clear();
    backlog.spare = std::move(batch);
}

} // namespace QuenvarFramework
