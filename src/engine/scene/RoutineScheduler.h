#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// A routine together with its component and the wait at which it stands.
class RunningRoutine : public Object {
public:
    RunningRoutine(Routine routine, Component& owner);

    bool IsRunning() const;
    void Stop() { stopped_ = true; }
    bool IsDue(bool endOfFrame) const;
    void Step();

private:
    Routine routine_;
    Ref<Component> owner_;
    std::uint32_t generation_;
    bool stopped_ = false;
    Wait::Kind waitsFor_ = Wait::Kind::NextFrame;
    std::int64_t waitingSinceFrame_ = 0;
    double dueAt_ = 0;
};

/// Resumes the routines of all components, in the order in which they were started. Stopping only marks a routine,
/// because it may be the one that is executing; `Sweep` frees it.
class RoutineScheduler {
public:
    RoutineHandle Start(Routine routine, Component& owner);
    void Resume(bool endOfFrame);
    void Sweep();

private:
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
};

} // namespace Engine
