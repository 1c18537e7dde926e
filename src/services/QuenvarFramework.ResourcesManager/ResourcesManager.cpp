/*
 * Passes asset loading and folder listing straight on to the engine's `Resources` and keeps no
 * state or cache of its own. It is declared as the default module for `IResourcesManager`.
 */
#include "services/QuenvarFramework.ResourcesManager/ResourcesManager.h"

#include "QuenvarFramework.Core/Modules/Declarations.h"

namespace QuenvarFramework {

void ResourcesManager::Describe(TypeBuilder<ResourcesManager>& type) {
    type.Namespace("QuenvarFramework.ResourcesManager")
        .Base<Module>()
        .Implements<IResourcesManager>()
        .Declare(DefaultModule{});
}

std::shared_ptr<Asset> ResourcesManager::LoadAsset(std::string_view path, const Type& type) {
    return Resources::Load(path, type);
}

std::vector<std::string> ResourcesManager::List(std::string_view folder) {
    return Resources::List(folder);
}

} // namespace QuenvarFramework
