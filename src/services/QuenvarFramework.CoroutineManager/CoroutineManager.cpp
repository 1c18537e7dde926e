#include "services/QuenvarFramework.CoroutineManager/CoroutineManager.h"

#include "QuenvarFramework.Core/Modules/Declarations.h"
#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

void CoroutineManager::Describe(TypeBuilder<CoroutineManager>& type) {
    type.Namespace("QuenvarFramework.CoroutineManager")
        .Base<BehaviourModule>()
        .Implements<ICoroutineManager>()
        .Declare(DefaultModule{})
        .Declare(DisallowCustomModuleBehaviours{});
}

RoutineHandle CoroutineManager::Begin(Routine coroutine) {
    return StartRoutine(std::move(coroutine));
}

void CoroutineManager::Stop(RoutineHandle& coroutine) {
    std::exchange(coroutine, {}).Stop();
}

} // namespace QuenvarFramework
