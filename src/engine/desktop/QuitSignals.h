#pragma once

#include "engine/base/Object.h"

#include <csignal>

namespace Engine {

/// While it exists, SIGINT and SIGTERM make the running engine quit in order, at its next frame. The same signal a
/// second time ends the process at once, in case the engine is stuck. It needs no window.
class QuitSignals : public Object {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    ~QuitSignals() override;

private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

} // namespace Engine
