#pragma once

#include "engine/base/Object.h"

#include <csignal>

namespace Engine {

/// A slot: once it is filled, SIGINT and SIGTERM make the engine quit in order, at its next frame. Fill it early, so
/// that it still stands while the later slots save their state. Another signal more than a second after the first ends
/// the process at once, in case the engine is stuck. It needs no window.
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
