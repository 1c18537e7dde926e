#pragma once

#include "engine/assets/Template.h"

/// Assets by resource path: the file's path below a resource folder, without its extension. The first folder that has
/// the file wins, and no path leads out of the folders. An asset is loaded once and shared.
///
/// What is missing, or of another type, is null and no error. What is broken logs one error, with the file and the
/// place in it, and is null from then on.
namespace Engine::Resources {

/// How a loaded `T` is held: an asset is shared; an object or a component belongs to its template.
template <class T>
using Handle = std::conditional_t<std::is_base_of_v<Asset, T>, std::shared_ptr<T>, Ref<T>>;

/// The asset at `path`, if it is a `type`.
std::shared_ptr<Asset> Load(std::string_view path, const Type& type);

/// The paths in and below `folder`, sorted. "" lists everything.
std::vector<std::string> List(std::string_view folder);

/// Forgets the assets that nobody holds, templates excepted.
void ReleaseUnused();

/// `T` is an asset class (`Asset` itself for any), `SceneObject` for a template's root, or the class or interface of a
/// component on that root.
template <class T>
Handle<T> Load(std::string_view path) {
    if constexpr (std::is_base_of_v<Asset, T>) {
        return std::dynamic_pointer_cast<T>(Load(path, TypeOf<T>()));
    } else {
        const std::shared_ptr<Template> loaded = Load<Template>(path);
        if constexpr (std::is_same_v<T, SceneObject>)
            return loaded ? loaded->Root() : nullptr;
        else
            return loaded ? loaded->Root()->GetComponent<T>() : nullptr;
    }
}

/// Every `T` in and below `folder`, in the order of their paths.
template <class T>
std::vector<Handle<T>> LoadAll(std::string_view folder) {
    std::vector<Handle<T>> all;
    for (const std::string& path : List(folder)) {
        if (Handle<T> asset = Load<T>(path))
            all.push_back(std::move(asset));
    }
    return all;
}

} // namespace Engine::Resources
