#pragma once

#include "QuenvarFramework.Core/Links/LinkDeclarations.h"
#include "QuenvarFramework.Core/Modules/ModuleLink.h"

namespace QuenvarFramework {

/// The list of an application's modules, as an asset. A subclass describes one private `ModuleLink` field for each,
/// in the order of their creation. A link whose implementation is no registered type is left out.
///
///     type.Base<BaseModuleManifest>()
///         .PrivateField("timer", &Manifest::timer_, LinkInterfaceFilterAttribute::Of<ITimer>());
class BaseModuleManifest : public Asset, public IModuleFactory {
public:
    struct ModuleField {
        ModuleLink moduleLink;
        const Field* moduleFileds;
    };

    static void Describe(TypeBuilder<BaseModuleManifest>& type);

    using IModuleFactory::CreateModule;
    CreatedModule<> CreateModule(const ModuleLink& moduleLink) override;
    std::vector<ModuleLink> GetModuleLinks() const override;

    std::vector<ModuleField> GetModuleFields() const;

protected:
    BaseModuleManifest() = default;

private:
    CreatedModule<> CreateModuleFor(const Type& interfaceType) override;
};

class ModuleManifestLink : public LinkTo<BaseModuleManifest> {
public:
    static void Describe(TypeBuilder<ModuleManifestLink>& type);
};

} // namespace QuenvarFramework
