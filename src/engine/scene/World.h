#pragma once

#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Owns the objects of all loaded scenes and runs their hooks. It is the engine's own business: games use
/// `SceneObject`, `Scenes` and `Runtime`.
class World {
public:
    static World& Current();

    /// Brings a tree to life, under `parent` or as a root of the active scene.
    SceneObject& Add(std::unique_ptr<SceneObject> object, const Ref<SceneObject>& parent);

    /// Brings the trees to life as the roots of `scene`; all are in place before the first hook runs.
    void AddRoots(std::vector<std::unique_ptr<SceneObject>> objects, SceneId scene);

    void VisitActive(const Action<SceneObject&>& visit) const;

    /// The scene that new root objects join.
    SceneId ActiveScene() const { return activeScene_; }
    void SetActiveScene(SceneId scene) { activeScene_ = scene; }
    SceneId NewScene();

    /// Destroys the roots for whose scene `condition` holds, at once. Not from inside a hook.
    void DestroyScenes(const Delegate<bool(SceneId)>& condition);

    RoutineScheduler& Routines() { return routines_; }

    // The steps of a frame, as `Runtime` takes them.
    void RunFixedStep();
    void RunFirstFrames();
    void RunFrames();
    void RunDestructions();

    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendQuit();

private:
    friend class Component;
    friend class SceneObject;

    struct TimedDestruction {
        Ref<SceneObject> object;
        double dueAt;
    };

    using Subscription = Component::Subscription Component::*;

    void Enlist(Component& component);
    void DestroyLater(SceneObject& object) { doomedObjects_.emplace_back(&object); }
    void DestroyLater(Component& component) { doomedComponents_.emplace_back(&component); }
    void DestroyAfter(SceneObject& object, float scaledSeconds);
    void Send(const Action<Component&>& hook) const;
    static void RunList(std::vector<Ref<Component>>& list, Subscription subscription, void (Component::*hook)());
    bool SayFarewells();

    std::vector<std::unique_ptr<SceneObject>> roots_;
    RoutineScheduler routines_;
    std::vector<Ref<Component>> firstFrames_;
    std::vector<Ref<Component>> frames_;
    std::vector<Ref<Component>> fixedSteps_;
    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<TimedDestruction> timedDestructions_;
    int sceneCount_ = 0;
    SceneId activeScene_ = NewScene();
};

} // namespace Engine
