/*
 * Carries callbacks from the main thread to a worker, one batch per frame. HandOver swaps the
 * posted callbacks in at the frame's end, Work runs them in order, and AwaitBatch holds the main
 * thread until they are done. The mutex guards batch_ and stopping_; posted_ and handedOver_
 * belong to the main thread alone.
 */
#include "platform/ads/CallbackThread.h"

#include "engine/base/Log.h"
#include "engine/scene/Runtime.h"

namespace Platform {

using namespace Engine;

void CallbackThread::OnCreate() {
    Runtime::Current().On(FramePhase::FrameEnd).Subscribe(Bind(this, &CallbackThread::HandOver));
    Runtime::Current().On(FramePhase::Answers).Subscribe(Bind(this, &CallbackThread::AwaitBatch));
    thread_ = std::thread([this] { Work(); });
}

void CallbackThread::HandOver() {
    if (posted_.empty())
        return;
    const std::lock_guard lock(mutex_);
    batch_.swap(posted_);
    handedOver_ = true;
    changed_.notify_all();
}

void CallbackThread::AwaitBatch() {
    if (!std::exchange(handedOver_, false))
        return;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return batch_.empty() || stopping_; });
}

void CallbackThread::Stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
    }
    if (thread_.joinable())
        thread_.join();
}

void CallbackThread::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return !batch_.empty() || stopping_; });
        // Checked before the batch, so one not yet begun is dropped; one in progress holds the
        // mutex, and Stop waits for it.
        if (stopping_)
            return;
        for (const Action<>& callback : batch_)
            RunLogged(callback);
        batch_.clear();
        changed_.notify_all();
    }
}

} // namespace Platform
