/*
 * Moves a component from new to created, and then in and out of the running state. SetEnabled and
 * Remove only change flags and leave it to UpdateRunning to compare the outcome with the last one
 * and call a hook. Outside a scene, Remove erases the component at once instead.
 */
#include "engine/scene/Component.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace Engine {

void Component::Describe(TypeBuilder<Component>& type) {
    type.Field("enabled", &Component::enabled_);
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    UpdateRunning();
}

void Component::Remove() {
    if (std::exchange(removed_, true))
        return;
    if (!owner_->IsInScene())
        return owner_->Erase(*this);
    World::Current().DestroyLater(*this);
    StopAllRoutines();
    UpdateRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (owner_->IsActive() && !removed_)
        return World::Current().Routines().Start(std::move(routine), *this);
    if (!removed_ && !owner_->IsBeingDestroyed())
        Log::Warning(Format("{0} cannot start a routine: \"{1}\" is inactive", type_->Name(), owner_->Name()));
    return {};
}

void Component::CreateIfDue() {
    if (stage_ != Stage::New || removed_ || !owner_->IsActive())
        return;
    // While this stage lasts, a nested call returns early and UpdateRunning cannot enable the
    // component before OnCreate has finished.
    stage_ = Stage::Creating;
    RunLogged([this] { OnCreate(); });
    stage_ = Stage::Created;
}

void Component::UpdateRunning() {
    const bool shouldRun = stage_ == Stage::Created && enabled_ && !removed_ && owner_->IsActive();
    // The new state is stored before the hook runs, so an OnEnable that disables its component
    // gets the OnDisable from the nested call.
    if (std::exchange(running_, shouldRun) == shouldRun)
        return;
    if (shouldRun)
        World::Current().Enlist(*this);
    RunLogged([&] { shouldRun ? OnEnable() : OnDisable(); });
}

} // namespace Engine
