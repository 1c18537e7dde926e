#pragma once

#include "QuenvarFramework.Core/Contracts/ICoroutineManager.h"
#include "QuenvarFramework.Core/Modules/BehaviourModule.h"

namespace QuenvarFramework {

/// The default `ICoroutineManager`: the routines run on this component, and end when it unloads.
class CoroutineManager final : public BehaviourModule, public ICoroutineManager {
public:
    static void Describe(TypeBuilder<CoroutineManager>& type);

    using ICoroutineManager::Begin;
    RoutineHandle Begin(Routine coroutine) override;
    void Stop(RoutineHandle& coroutine) override;
};

} // namespace QuenvarFramework
