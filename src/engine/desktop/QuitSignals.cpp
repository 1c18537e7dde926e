#include "engine/desktop/QuitSignals.h"

#include "engine/scene/Runtime.h"

#include <atomic>
#include <cstdint>
#include <ctime>

namespace Engine {
namespace {

// A signal handler can reach nothing but a static.
std::atomic<std::int64_t> firstSignalAt; // In milliseconds; 0 before it.
static_assert(decltype(firstSignalAt)::is_always_lock_free);

void OnSignal(int signal) {
    // Supervisors often signal both the process and its group, which is one request and not two.
    constexpr std::int64_t Grace = 1000;
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    const std::int64_t now = std::int64_t{time.tv_sec} * 1000 + time.tv_nsec / 1'000'000;
    if (std::int64_t first = 0; !firstSignalAt.compare_exchange_strong(first, now) && now - first > Grace) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}

} // namespace

QuitSignals::QuitSignals() {
    Runtime::Current().On(FramePhase::Events).Subscribe(Guard(this, [] {
        if (firstSignalAt != 0)
            Runtime::Current().Quit();
    }));

    firstSignalAt = 0;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previousInterrupt_);
    sigaction(SIGTERM, &action, &previousTerminate_);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
}

} // namespace Engine
