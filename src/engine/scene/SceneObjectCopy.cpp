/*
 * Clones trees of objects and brings the clones into the scene. `Copier` first builds the objects
 * and components, noting in `copies_` which copy stands for which original. It then copies the
 * fields of each component pair, and `FindCopy` answers where a reference should now point. The
 * `Instantiate` functions finish the copy outside the scene and hand it to the `World` last, so no
 * hook sees it half done.
 */
#include "engine/scene/World.h"

#include <unordered_map>

namespace Engine {

/// Copies in two passes, the structure and then the fields, so that every reference finds its new target.
class SceneObject::Copier : public CopyContext {
public:
    std::unique_ptr<SceneObject> CopyStructure(const SceneObject& original) {
        auto copy = std::make_unique<SceneObject>(original.name_);
        copy->tag_ = original.tag_;
        copy->layer_ = original.layer_;
        copy->activeSelf_ = original.activeSelf_;
        copy->position_ = original.position_;
        copy->rotation_ = original.rotation_;
        copy->scale_ = original.scale_;
        copies_[&original] = copy.get();
        for (const auto& component : original.components_) {
            // Removed components and doomed children are left out, so a clone may have fewer parts
            // than the lists of its original.
            if (component->removed_)
                continue;
            Component* added = copy->AddComponent(component->GetType()).Get();
            copies_[component.get()] = added;
            components_.emplace_back(component.get(), added);
        }
        for (const auto& child : original.children_) {
            if (!child->doomed_)
                copy->Adopt(CopyStructure(*child));
        }
        return copy;
    }

    void CopyFields() {
        // `dynamic_cast` to `void*` gives the address of the complete object, which can differ
        // from that of its `Component` part.
        for (const auto& [original, copy] : components_)
            original->GetType().Copy(dynamic_cast<void*>(copy), dynamic_cast<const void*>(original), *this);
    }

    // Null means that the target was not copied, for instance because it lies outside the tree.
    Object* FindCopy(const Object& original) override {
        const auto found = copies_.find(&original);
        return found != copies_.end() ? found->second : nullptr;
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

std::unique_ptr<SceneObject> SceneObject::Copy() const {
    Copier copier;
    std::unique_ptr<SceneObject> copy = copier.CopyStructure(*this);
    copier.CopyFields();
    return copy;
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent) {
    return &World::Current().Add(original->Copy(), parent);
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Vector3 position, Quaternion rotation,
                             const Ref<SceneObject>& parent) {
    std::unique_ptr<SceneObject> copy = original->Copy();
    // The pose is set before the clone enters the scene, so its first hooks see it in place. Under
    // an unturned, unscaled parent at x = 10, a world x of 12 becomes a local x of 2.
    copy->SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    copy->SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
    return &World::Current().Add(std::move(copy), parent);
}

Ref<Component> InstantiateComponent(const Component& original, const Ref<SceneObject>& parent) {
    std::unique_ptr<SceneObject> copy = original.Owner().Copy();
    const std::vector<Ref<Component>> originals = original.Owner().GetComponents<Component>();
    Ref<Component> clone;
    // Both lists leave out removed components, so equal indices match: of A, a removed B and C, C
    // has index 1 in each. If `original` itself was removed, `clone` stays empty.
    for (std::size_t i = 0; i < originals.size(); ++i) {
        if (originals[i] == &original)
            clone = copy->Components()[i].get();
    }
    World::Current().Add(std::move(copy), parent);
    return clone;
}

} // namespace Engine
