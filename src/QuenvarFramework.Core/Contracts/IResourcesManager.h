#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"
#include "QuenvarFramework.Core/Promises/Promise.h"
#include "engine/assets/Resources.h"

namespace QuenvarFramework {

/// Assets by resource path. What is missing is null, and no error. `T` is an asset class, `SceneObject` for a
/// template's root, or the class or interface of a component on that root.
class IResourcesManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<IResourcesManager>& type);

    /// The asset at `path`, if it is a `type`.
    virtual std::shared_ptr<Asset> LoadAsset(std::string_view path, const Type& type) = 0;

    /// The paths in and below `folder`.
    virtual std::vector<std::string> List(std::string_view folder) = 0;

    template <class T = Asset>
    Resources::Handle<T> Load(std::string_view path) {
        if constexpr (std::is_base_of_v<Asset, T>) {
            return std::dynamic_pointer_cast<T>(LoadAsset(path, TypeOf<T>()));
        } else {
            const std::shared_ptr<Template> loaded = Load<Template>(path);
            if constexpr (std::is_same_v<T, SceneObject>)
                return loaded ? loaded->Root() : nullptr;
            else
                return loaded ? loaded->Root()->template GetComponent<T>() : nullptr;
        }
    }

    /// Replaces the content of `values`.
    template <class T = Asset>
    void LoadAll(std::string_view folder, std::vector<Resources::Handle<T>>& values) {
        values.clear();
        for (const std::string& path : List(folder)) {
            if (Resources::Handle<T> asset = Load<T>(path))
                values.push_back(std::move(asset));
        }
    }

    /// Costs a load.
    template <class T>
    bool Exists(std::string_view path) {
        return static_cast<bool>(Load<T>(path));
    }

    /// These two are resolved by the time they return.
    template <class T>
    IPromise<Resources::Handle<T>> LoadAsync(std::string_view path) {
        return Promise<Resources::Handle<T>>::Resolved(Load<T>(path));
    }

    template <class T>
    IPromise<std::vector<Resources::Handle<T>>> LoadAllAsync(std::string_view path) {
        std::vector<Resources::Handle<T>> values;
        LoadAll<T>(path, values);
        return Promise<decltype(values)>::Resolved(std::move(values));
    }
};

} // namespace QuenvarFramework
