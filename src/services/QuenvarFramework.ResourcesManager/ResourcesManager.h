/*
 * Declares a stateless module that answers `IResourcesManager` calls from the engine's resources;
 * the caller names the wanted asset type at run time through `Type`.
 */
#pragma once

#include "QuenvarFramework.Core/Contracts/IResourcesManager.h"
#include "QuenvarFramework.Core/Modules/Module.h"

namespace QuenvarFramework {

/// The default `IResourcesManager`: the engine's resource folders.
class ResourcesManager final : public Module, public IResourcesManager {
public:
    static void Describe(TypeBuilder<ResourcesManager>& type);

    std::shared_ptr<Asset> LoadAsset(std::string_view path, const Type& type) override;
    std::vector<std::string> List(std::string_view folder) override;
};

} // namespace QuenvarFramework
