#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/Routine.h"

#include <cstdint>

namespace Engine {

class SceneObject;
class Type;
template <class T>
class TypeBuilder;

/// A piece of behaviour on a `SceneObject`, which owns it. Everybody else holds a `Ref`.
///
/// A constructor only sets defaults: it also runs for the inert objects of a template, and there is no owner yet.
/// The work goes into the hooks. What a hook throws is logged, and the frame goes on.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;

    static void Describe(TypeBuilder<Component>& type);

    SceneObject& Owner() const { return *owner_; }
    const Type& GetType() const { return *type_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// Enabled, and on an active object: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running_; }

    /// Disables this component now and destroys it at the end of the frame. Its object stays.
    void Remove();

    /// Runs the routine's first step now. It ends when this component is destroyed or its object deactivated;
    /// disabling the component does not end it. On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineGeneration_; }

protected:
    /// Once, when the component is added to an active object or its object first becomes active, enabled or not.
    /// Where several become active together, all are created before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before the first `OnFrame` and before the component is first drawn.
    virtual void OnFirstFrame() {}

    virtual void OnDisable() {}

    /// Once, if `OnCreate` ran. References to the objects that go with this one still hold.
    virtual void OnDestroy() {}

    /// These three reach every created component of an active object.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// These three reach every component of an object in a scene, even before `OnCreate`. They are for marking caches
    /// stale, and must not change the hierarchy. `OnMoved` is about the owner's local pose, `OnParentChanged` about
    /// any of its ancestors, and `OnChildrenChanged` about children that come, go, change places or are switched.
    virtual void OnMoved() {}
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}

private:
    friend class RunningRoutine;
    friend class SceneObject;
    friend class World;

    // A component that does not override these is taken off their lists at the first call, and then costs nothing.
    // They are private so that an override cannot call them by mistake.
    virtual void OnFrame() { frame_.wanted = false; }
    virtual void OnFixedStep() { fixedStep_.wanted = false; }

    struct Subscription {
        bool wanted = true;
        bool listed = false;
    };

    enum class Stage : std::uint8_t { New, Creating, Created, Destroyed };

    void CreateIfDue();
    void UpdateRunning();

    SceneObject* owner_ = nullptr;
    const Type* type_ = nullptr;
    std::uint32_t routineGeneration_ = 0;
    Stage stage_ = Stage::New;
    bool enabled_ = true;
    bool running_ = false;
    bool removed_ = false;
    Subscription firstFrame_;
    Subscription frame_;
    Subscription fixedStep_;
};

} // namespace Engine
