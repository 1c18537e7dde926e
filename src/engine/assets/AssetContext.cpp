/*
 * Turns the names written in an asset into objects, assets and types, and throws a JsonError where
 * a name leads nowhere. A path with '@' names a template's root; another path is searched for
 * around the owner, and without an owner it finds nothing.
 */
#include "engine/assets/AssetContext.h"

#include "engine/assets/Resources.h"
#include "engine/base/Format.h"

namespace Engine {
namespace {

/// Tries `path` from `start` and then from its descendants, level by level; then the same from each ancestor in turn.
Ref<SceneObject> FindNearest(const SceneObject& start, std::string_view path) {
    if (path.starts_with('.'))
        return start.Find(path);
    for (Ref<const SceneObject> top = &start; top; top = top->Parent()) {
        // The queue grows while it is walked, so it is indexed: push_back would invalidate
        // iterators.
        std::vector<const SceneObject*> queue{top.Get()};
        for (std::size_t i = 0; i < queue.size(); ++i) {
            if (Ref<SceneObject> found = queue[i]->Find(path))
                return found;
            for (const auto& child : queue[i]->Children())
                queue.push_back(child.get());
        }
        // The topmost ancestor's own name is tried last, after everything below it.
        if (!top->Parent() && top->Name() == path)
            return top->Find(".");
    }
    return nullptr;
}

} // namespace

Object& AssetContext::FindObject(std::string_view path, bool (*fits)(Object&)) {
    Ref<SceneObject> object;
    if (path.starts_with('@'))
        object = &TemplateRoot(path.substr(1));
    else if (owner_)
        object = FindNearest(*owner_, path);
    if (!object)
        throw JsonError(Format("there is no object \"{0}\"", path));
    // The object itself is tried before its components, of which the first that fits is taken.
    if (fits(*object))
        return *object;
    for (const auto& component : object->Components()) {
        if (fits(*component))
            return *component;
    }
    throw JsonError(Format("\"{0}\" has no component of the field's type", object->Path()));
}

std::shared_ptr<Asset> AssetContext::LoadAsset(std::string_view path, const Type& type) {
    std::shared_ptr<Asset> asset = Resources::Load(path, type);
    if (!asset)
        throw JsonError(Format("no {0} loads from \"{1}\"", type.Name(), path));
    return asset;
}

const Type& AssetContext::TypeNamed(std::string_view name) {
    const Type* type = TypeRegistry::Find(name);
    if (!type)
        throw JsonError(Format("no type \"{0}\" is registered", name));
    return *type;
}

SceneObject& AssetContext::TemplateRoot(std::string_view path) {
    // The shared pointer is dropped here, yet the reference stays valid: the cache in Resources
    // holds the template, and ReleaseUnused spares templates.
    return *std::static_pointer_cast<Template>(AssetContext().LoadAsset(path, TypeOf<Template>()))->Root();
}

} // namespace Engine
