/*
 * Carries a scene node through its life: creation, lookup by name or tag, switching on and off,
 * gaining components, and destruction. `SetActive`, `Destroy` and `EnterScene` each change one
 * input of the active state and then call `UpdateActive`. That recomputes `active_` down the
 * branch, gathers the components of every object that changed, and only then runs their hooks.
 * `Destroy` itself frees nothing: it marks the object and queues it with the `World`.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {
namespace {

void RequireClone(const SceneObject& object) {
    if (!object.IsInScene())
        throw Error(ErrorKind::InvalidOperation,
                    Format("\"{0}\" belongs to a template; destroy a clone", object.Name()));
}

} // namespace

SceneObject::~SceneObject() {
    // Everything is silenced first, so that no destructor can reach a half-destroyed neighbour.
    EndLifetime();
    for (const auto& component : components_)
        component->EndLifetime();
    // Children go while this object's own components still exist.
    children_.clear();
    // `Erase` takes a component off the list before destroying it, last added first, so its
    // destructor does not find it there.
    while (!components_.empty())
        Erase(*components_.back());
}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    return &World::Current().Add(std::make_unique<SceneObject>(std::move(name)), parent);
}

Ref<SceneObject> SceneObject::FindByName(std::string_view name) {
    Ref<SceneObject> found;
    World::Current().VisitActive([&](SceneObject& object) {
        // The walk goes on after a match, so testing `found` keeps the first one instead of the
        // last.
        if (!found && object.name_ == name)
            found = &object;
    });
    return found;
}

std::vector<Ref<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    World::Current().VisitActive([&](SceneObject& object) {
        if (object.tag_ == tag)
            found.emplace_back(&object);
    });
    return found;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw Error(ErrorKind::OutOfRange, Format("Layer {0} is not between 0 and 31", layer));
    layer_ = layer;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) == active)
        return;
    // The parent is told even if `active_` stays as it was, for example below an ancestor that is
    // switched off.
    NotifyParent();
    UpdateActive();
}

void SceneObject::Destroy() {
    RequireClone(*this);
    // A second call ends here, so the object is queued only once.
    if (std::exchange(doomed_, true))
        return;
    World::Current().DestroyLater(*this);
    NotifyParent();
    // `doomed_` now forces the active state to false, so the branch goes inactive within this
    // call.
    UpdateActive();
}

void SceneObject::DestroyAfter(float scaledSeconds) {
    RequireClone(*this);
    World::Current().DestroyAfter(*this, scaledSeconds);
}

// Only the object on which `Destroy` was called carries the mark; its descendants find it by
// climbing.
bool SceneObject::IsBeingDestroyed() const {
    return doomed_ || (parent_ && parent_->IsBeingDestroyed());
}

void SceneObject::KeepAcrossScenes() {
    // This must come first: `SetParent` overwrites `scene_` with the old root's scene, and
    // `scene_` counts only on a root.
    SetParent(nullptr, true);
    scene_ = SceneId::Persistent;
}

SceneId SceneObject::Scene() const {
    return parent_ ? parent_->Scene() : scene_;
}

Ref<Component> SceneObject::AddComponent(const Type& type) {
    return Attach(type.New<Component>(), type);
}

Ref<Component> SceneObject::GetComponent(const Type& type) const {
    for (const auto& component : components_) {
        // A removed component can still be in the list, so it has to be passed over.
        if (!component->removed_ && component->type_->Is(type))
            return component.get();
    }
    return nullptr;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component, const Type& type) {
    Component* added = components_.emplace_back(std::move(component)).get();
    // The owner and type are set before the two calls below, whose hooks may already ask for them.
    // `added` stays valid if a hook adds components and the vector reallocates.
    added->owner_ = this;
    added->type_ = &type;
    added->CreateIfDue();
    added->UpdateRunning();
    return added;
}

void SceneObject::Erase(const Component& component) {
    const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    // Held here so that the destructor runs after the list is consistent again. The component must
    // belong to this object, as `place` is used unchecked.
    const std::unique_ptr<Component> erased = std::move(*place);
    components_.erase(place);
    erased->EndLifetime();
}

void SceneObject::EnterScene() {
    // Inactive objects are marked too; otherwise a branch switched on later would still count as
    // outside the scene.
    Visit([](SceneObject& object) { object.inScene_ = true; }, true);
    NotifyParent();
    UpdateActive();
}

void SceneObject::UpdateActive() {
    std::vector<Component*> affected;
    PropagateActive(affected);
    RunActivationHooks(affected);
}

void SceneObject::RunActivationHooks(const std::vector<Component*>& affected) {
    // The whole branch has changed state before the first hook runs. A hook may change it again; each step below then
    // looks at the state as it is, so nothing is told twice or told something stale.
    for (Component* component : affected)
        component->CreateIfDue();
    for (Component* component : affected)
        component->UpdateRunning();
}

void SceneObject::PropagateActive(std::vector<Component*>& affected) {
    // Stops where the result is unchanged, since descendants depend on this object only through
    // `active_`. If a parent is switched off while its child already was, the child's whole branch
    // is skipped.
    const bool active = inScene_ && activeSelf_ && !doomed_ && (!parent_ || parent_->active_);
    if (std::exchange(active_, active) == active)
        return;
    for (const auto& component : components_) {
        // Routines end before any hook of this change runs, even if a hook switches the branch
        // straight back on.
        if (!active)
            component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children_)
        child->PropagateActive(affected);
}

void SceneObject::Notify(void (Component::*hook)()) {
    // By index, with the size read anew, because a hook may add components; those are then called
    // as well.
    for (std::size_t i = 0; inScene_ && i < components_.size(); ++i)
        RunLogged([&] { (components_[i].get()->*hook)(); });
}

void SceneObject::NotifyParent() {
    if (parent_)
        parent_->Notify(&Component::OnChildrenChanged);
}

} // namespace Engine
