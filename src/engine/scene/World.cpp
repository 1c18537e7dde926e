#include "engine/scene/World.h"

#include "engine/base/Log.h"
#include "engine/base/Slot.h"
#include "engine/base/Time.h"

namespace Engine {

World& World::Current() {
    return Slot<World>();
}

SceneObject& World::Add(std::unique_ptr<SceneObject> object, const Ref<SceneObject>& parent) {
    if (parent)
        return parent->Adopt(std::move(object));
    SceneObject& root = *roots_.emplace_back(std::move(object));
    root.scene_ = activeScene_;
    root.EnterScene();
    return root;
}

void World::AddRoots(std::vector<std::unique_ptr<SceneObject>> objects, SceneId scene) {
    std::vector<Component*> affected;
    for (std::unique_ptr<SceneObject>& object : objects) {
        object->scene_ = scene;
        object->Visit([](SceneObject& each) { each.inScene_ = true; }, true);
        object->PropagateActive(affected);
        roots_.push_back(std::move(object));
    }
    SceneObject::RunActivationHooks(affected);
}

void World::VisitActive(const Action<SceneObject&>& visit) const {
    for (const auto& root : roots_) {
        if (root->IsActive())
            root->Visit(visit);
    }
}

SceneId World::NewScene() {
    return static_cast<SceneId>(++sceneCount_);
}

void World::DestroyScenes(const Delegate<bool(SceneId)>& condition) {
    // Farewell hooks may make new objects in a scene that is going; a few more rounds take those too.
    constexpr int MaxRounds = 8;
    for (int round = 0; round < MaxRounds; ++round) {
        std::vector<SceneObject*> going;
        for (const auto& root : roots_) {
            if (condition(root->scene_))
                going.push_back(root.get());
        }
        if (going.empty())
            break;
        for (SceneObject* root : going)
            root->Destroy();
        RunDestructions();
    }
}

void World::Enlist(Component& component) {
    const auto enlist = [&](std::vector<Ref<Component>>& list, Component::Subscription& subscription) {
        if (subscription.wanted && !std::exchange(subscription.listed, true))
            list.emplace_back(&component);
    };
    if (component.firstFrame_.wanted)
        return enlist(firstFrames_, component.firstFrame_);
    enlist(frames_, component.frame_);
    enlist(fixedSteps_, component.fixedStep_);
}

void World::RunFirstFrames() {
    // The list grows while it is walked: what a first-frame hook enables is served in the same pass.
    for (std::size_t i = 0; i < firstFrames_.size(); ++i) { // NOLINT(modernize-loop-convert)
        Component* component = firstFrames_[i].Get();
        if (!component)
            continue;
        component->firstFrame_.listed = false;
        if (!component->running_)
            continue;
        component->firstFrame_.wanted = false;
        Enlist(*component);
        RunLogged([&] { component->OnFirstFrame(); });
    }
    firstFrames_.clear();
}

void World::RunFixedStep() {
    RunList(fixedSteps_, &Component::fixedStep_, &Component::OnFixedStep);
}

void World::RunFrames() {
    RunList(frames_, &Component::frame_, &Component::OnFrame);
}

void World::RunList(std::vector<Ref<Component>>& list, Subscription subscription, void (Component::*hook)()) {
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component* component = list[i].Get(); component && component->running_)
            RunLogged([&] { (component->*hook)(); });
    }
    std::erase_if(list, [&](const Ref<Component>& component) {
        if (!component)
            return true;
        Component::Subscription& state = (*component).*subscription;
        state.listed = state.wanted && component->running_;
        return !state.listed;
    });
}

void World::DestroyAfter(SceneObject& object, float scaledSeconds) {
    timedDestructions_.push_back({&object, Time::Elapsed() + scaledSeconds});
}

bool World::SayFarewells() {
    std::vector<Ref<Component>> going = doomedComponents_;
    std::erase(going, nullptr);
    for (const Ref<SceneObject>& object : doomedObjects_) {
        if (object)
            object->Visit([&](SceneObject& each) { each.Gather(going); }, true);
    }

    bool told = false;
    for (const Ref<Component>& component : going) {
        SceneObject& owner = component->Owner();
        // An earlier hook may have moved the object to safety; once it has been told, no move saves it.
        if (component->stage_ != Component::Stage::Created || !(component->removed_ || owner.IsBeingDestroyed()))
            continue;
        if (!component->removed_ && !std::exchange(owner.doomed_, true))
            DestroyLater(owner);
        component->stage_ = Component::Stage::Destroyed;
        RunLogged([&] { component->OnDestroy(); });
        told = true;
    }
    return told;
}

void World::RunDestructions() {
    for (std::size_t i = 0; i < timedDestructions_.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (timedDestructions_[i].dueAt <= Time::Elapsed()) {
            if (const Ref<SceneObject> object = std::exchange(timedDestructions_[i].object, nullptr))
                object->Destroy();
        }
    }
    std::erase_if(timedDestructions_, [](const TimedDestruction& timed) { return !timed.object; });
    routines_.Sweep();

    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        // Everybody is told before anybody is freed, and a farewell may doom others.
        while (SayFarewells()) {
        }
        const std::vector<Ref<SceneObject>> objects = std::exchange(doomedObjects_, {});
        const std::vector<Ref<Component>> components = std::exchange(doomedComponents_, {});
        routines_.Sweep();
        for (const Ref<Component>& component : components) {
            if (component)
                component->Owner().Erase(*component);
        }
        for (const Ref<SceneObject>& object : objects) {
            if (object)
                object->Detach();
        }
    }
}

void World::Send(const Action<Component&>& hook) const {
    std::vector<Ref<Component>> all;
    VisitActive([&](SceneObject& object) { object.Gather(all); });
    for (const Ref<Component>& component : all)
        RunLogged([&] { hook(*component); });
}

void World::SendPause(bool paused) {
    Send([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::SendFocus(bool focused) {
    Send([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::SendQuit() {
    Send([](Component& component) { component.OnApplicationQuit(); });
}

} // namespace Engine
