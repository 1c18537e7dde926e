#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"
#include "engine/scene/Routine.h"

namespace QuenvarFramework {

/// Runs routines that belong to the application: they go on when the caller's object is switched off or destroyed,
/// so they must reach it through a `Ref`, never through `this`.
class ICoroutineManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<ICoroutineManager>& type);

    /// The first step runs inside this call.
    virtual RoutineHandle Begin(Routine coroutine) = 0;

    /// A routine that `current` named before runs on.
    void Begin(Routine coroutine, RoutineHandle& current) { current = Begin(std::move(coroutine)); }

    /// Also empties the handle.
    virtual void Stop(RoutineHandle& coroutine) = 0;
};

} // namespace QuenvarFramework
