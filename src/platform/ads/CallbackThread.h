#pragma once

#include "engine/scene/Component.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {

/// The test ads' own thread. What is posted in one frame runs there, in order, before the next frame begins: a
/// simulated run, whose frames take no time, would otherwise outrun it.
class CallbackThread final : public Engine::Component {
public:
    ~CallbackThread() override { Stop(); }

    /// For the main thread.
    void Post(Engine::Action<> callback) { posted_.push_back(std::move(callback)); }

private:
    void OnCreate() override;
    /// Here, because the objects that callbacks reach are destroyed right after.
    void OnApplicationQuit() override { Stop(); }

    void HandOver();
    void AwaitBatch();
    void Stop();
    void Work();

    std::vector<Engine::Action<>> posted_;
    bool handedOver_ = false;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Engine::Action<>> batch_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace Platform
