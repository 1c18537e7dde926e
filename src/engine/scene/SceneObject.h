#pragma once

#include "engine/reflection/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Names one loaded scene.
enum class SceneId { Persistent = 0 };

/// A named node of the scene with a pose, children and components. The scene owns it; everybody else holds a `Ref`.
/// Objects may be added, moved and destroyed from any hook: memory is freed only at the end of the frame.
///
///     Ref<SceneObject> coin = SceneObject::Create("Coin");
///     coin->AddComponent<Spinner>();
///     coin->DestroyAfter(3);
class SceneObject final : public Object {
public:
    /// An object outside any scene, on which no hook runs: what templates are made of.
    explicit SceneObject(std::string name) : name_(std::move(name)) {}
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    /// A new, active object under `parent`, or at the root of the active scene.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);

    /// The first active object with this name, in any scene. These two walk every object.
    static Ref<SceneObject> FindByName(std::string_view name);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    /// From 0 to 31.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    // ---- Life

    bool IsInScene() const { return inScene_; }

    /// The object's own switch, and whether it and all its ancestors are switched on.
    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActive() const { return active_; }
    void SetActive(bool active);

    /// Deactivates this object now, and destroys it and its children at the end of the frame.
    void Destroy();
    void DestroyAfter(float scaledSeconds);
    bool IsBeingDestroyed() const;

    /// Makes this a root that no scene change destroys.
    void KeepAcrossScenes();
    SceneId Scene() const;

    // ---- Hierarchy

    Ref<SceneObject> Parent() const { return parent_; }

    /// Makes this the last child of `parent`, or with null a root. It keeps its local pose unless told otherwise.
    void SetParent(const Ref<SceneObject>& parent, bool keepWorldPose = false);

    /// Whether this is `ancestor` or stands below it.
    bool IsWithin(const SceneObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    Ref<SceneObject> Child(int index) const;

    /// For a walk that runs no hooks; one that might should go by index.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }

    /// The descendant at a path of names such as "Panel/Title", active or not; ".." is the parent.
    Ref<SceneObject> Find(std::string_view path) const;

    /// The names from the root down to this object.
    std::string Path() const;

    int SiblingIndex() const;

    /// An index past the end makes this the last.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // ---- Pose

    Vector3 LocalPosition() const { return position_; }
    Quaternion LocalRotation() const { return rotation_; }
    Vector3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;
    Quaternion Rotation() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    /// The product of the local scales: exact unless a turned object stands under an unevenly scaled one.
    Vector3 WorldScale() const;

    Vector3 Up() const { return Rotation() * Vector3{0, 1, 0}; }
    Vector3 Forward() const { return Rotation() * Vector3{0, 0, 1}; }

    /// From this object's space to the world's, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // ---- Components. `T` may be an interface. Searches go depth first, this object first.

    /// On an active object `OnCreate` and `OnEnable` run inside this call.
    template <std::derived_from<Component> T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...), TypeOf<T>()));
    }
    Ref<Component> AddComponent(const Type& type);

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components_) {
            if (T* found = Match<T>(*component))
                return found;
        }
        return nullptr;
    }
    Ref<Component> GetComponent(const Type& type) const;

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> all;
        Gather(all);
        return all;
    }

    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !parent_ ? own : parent_->GetComponentInParent<T>();
    }

    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        const std::vector<Ref<T>> all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> all;
        Visit([&](SceneObject& object) { object.Gather(all); }, includeInactive);
        return all;
    }

    /// Calls `visit` with this object and its descendants, leaving out switched-off branches unless told otherwise.
    /// `visit` must not change the hierarchy.
    void Visit(const Action<SceneObject&>& visit, bool includeInactive = false) const;

    // ---- Building trees outside the scene

    /// A copy of this object and all below it, outside any scene. References into the original point into the copy.
    std::unique_ptr<SceneObject> Copy() const;

    /// Makes a tree that is outside any scene the last child. If this object is in a scene, the tree comes to life.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);

    /// Takes the children from an object that is outside any scene.
    std::vector<std::unique_ptr<SceneObject>> ReleaseChildren();

private:
    friend class Component;
    friend class World;
    class Copier;

    template <class T>
    static T* Match(Component& component) {
        return component.removed_ ? nullptr : dynamic_cast<T*>(&component);
    }

    template <class T>
    void Gather(std::vector<Ref<T>>& all) const {
        for (const auto& component : components_) {
            if (T* found = Match<T>(*component))
                all.emplace_back(found);
        }
    }

    Component* Attach(std::unique_ptr<Component> component, const Type& type);
    void Erase(const Component& component);
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void EnterScene();
    void UpdateActive();
    void PropagateActive(std::vector<Component*>& affected);
    static void RunActivationHooks(const std::vector<Component*>& affected);
    void Notify(void (Component::*hook)());
    void NotifyParent();

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    SceneId scene_ = SceneId::Persistent; ///< Counts only on a root.
    bool inScene_ = false;
    bool activeSelf_ = true;
    bool active_ = false;
    bool doomed_ = false;
    Vector3 position_;
    Quaternion rotation_;
    Vector3 scale_ = Vector3::One();
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

/// Clones an object of a template or of the scene, under `parent` or into the active scene. The clone keeps the
/// original's name and local pose, and is whole before any of its hooks runs.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent = nullptr);

/// The same, placed in the world.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Vector3 position, Quaternion rotation,
                             const Ref<SceneObject>& parent = nullptr);

Ref<Component> InstantiateComponent(const Component& original, const Ref<SceneObject>& parent);

/// Clones the component's object, and returns the component's clone.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<SceneObject>& parent = nullptr) {
    return InstantiateComponent(*original, parent).template As<T>();
}

} // namespace Engine
