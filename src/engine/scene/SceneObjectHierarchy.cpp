/*
 * Moves objects within the tree and finds them by index, path or position among siblings. Each
 * placed object is owned by exactly one list, which `Siblings` picks: the parent's `children_`, or
 * the world's `roots_` for a root. `parent_` is a plain pointer back and has to change together
 * with that list. `SetParent` moves objects that are in a scene, while `Adopt` and
 * `ReleaseChildren` hand over trees built outside one.
 */
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {

void SceneObject::SetParent(const Ref<SceneObject>& parent, bool keepWorldPose) {
    SceneObject* const next = parent.Get();
    if (next == parent_)
        return;
    if (!inScene_ || (next && !next->inScene_))
        throw Error(ErrorKind::InvalidOperation, "The objects of a template cannot be moved; use a clone");
    // Such a loop would have no root, and every climb along `parent_` would run forever.
    if (next && next->IsWithin(*this))
        throw Error(ErrorKind::InvalidOperation, Format("\"{0}\" cannot become its own descendant", name_));

    // The world pose depends on the ancestors, so it is read before the object leaves them.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    // Taken while the old root can still be reached, so that an object that becomes a root stays
    // in the same scene.
    scene_ = Scene();
    std::unique_ptr<SceneObject> self = Detach();
    parent_ = next;
    Siblings().push_back(std::move(self));
    if (keepWorldPose) {
        const Vector3 outer = next ? next->WorldScale() : Vector3::One();
        // A world scale of 6 under a parent of 2 gives a local 3. Under a parent of 0 no local
        // scale can restore it, so the world value is kept.
        const auto ratio = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale({ratio(scale.x, outer.x), ratio(scale.y, outer.y), ratio(scale.z, outer.z)});
        SetRotation(rotation);
        SetPosition(position);
    }
    // This tells the new parent; `Detach` has already told the old one.
    NotifyParent();
    Visit([](SceneObject& object) { object.Notify(&Component::OnParentChanged); }, true);
    // The new ancestors may be switched on or off differently from the old ones.
    UpdateActive();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw Error(ErrorKind::OutOfRange, Format("\"{0}\" has no child {1}", name_, index));
    return children_[static_cast<std::size_t>(index)].get();
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    auto* object = const_cast<SceneObject*>(this);
    for (const std::string_view name : Split(path, '/')) {
        if (name == "..") {
            // Going up from a root gives null, which ends the walk with an empty result.
            object = object->parent_;
        } else if (name != ".") {
            // Doomed children are skipped, so a replacement of the same name is found in the same
            // frame.
            const auto child =
                std::ranges::find_if(object->children_, [&](const auto& c) { return c->name_ == name && !c->doomed_; });
            object = child != object->children_.end() ? child->get() : nullptr;
        }
        if (!object)
            break;
    }
    return object;
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

int SceneObject::SiblingIndex() const {
    // The root of a template is in no sibling list, and `Siblings` would wrongly lead to the
    // world's roots.
    if (!parent_ && !inScene_)
        return 0;
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent_ && !inScene_)
        return;
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to)
        return;
    // Only the stretch between the two places shifts, and the others keep their order. In A B C D,
    // moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    NotifyParent();
}

void SceneObject::Visit(const Action<SceneObject&>& visit, bool includeInactive) const {
    // The starting object is visited even if it is switched off; only those below it are tested.
    visit(const_cast<SceneObject&>(*this));
    for (const auto& child : children_) {
        if (includeInactive || (child->activeSelf_ && !child->doomed_))
            child->Visit(visit, includeInactive);
    }
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *children_.emplace_back(std::move(child));
    // Set before `EnterScene`, which works out the active state from the parent and notifies it.
    adopted.parent_ = this;
    if (inScene_)
        adopted.EnterScene();
    return adopted;
}

std::vector<std::unique_ptr<SceneObject>> SceneObject::ReleaseChildren() {
    if (inScene_)
        throw Error(ErrorKind::InvalidOperation, "The scene owns its objects");
    // The children may outlive this object, so they must not keep pointing to it.
    for (const auto& child : children_)
        child->parent_ = nullptr;
    return std::exchange(children_, {});
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : World::Current().roots_;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    // Told while `parent_` still names the old parent, whose list no longer holds this object.
    NotifyParent();
    parent_ = nullptr;
    return self;
}

} // namespace Engine
