#include "engine/desktop/QuitSignals.h"

#include "engine/scene/Runtime.h"

#include <atomic>

namespace Engine {
namespace {

// A signal handler can reach nothing but a static.
std::atomic<bool> signalled;
static_assert(decltype(signalled)::is_always_lock_free);

} // namespace

QuitSignals::QuitSignals() {
    Runtime::Current().On(FramePhase::Events).Subscribe(Guard(this, [] {
        if (signalled.exchange(false))
            Runtime::Current().Quit();
    }));

    signalled = false;
    struct sigaction action {};
    action.sa_handler = [](int) { signalled = true; };
    action.sa_flags = static_cast<int>(SA_RESTART | SA_RESETHAND);
    sigaction(SIGINT, &action, &previousInterrupt_);
    sigaction(SIGTERM, &action, &previousTerminate_);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
}

} // namespace Engine
