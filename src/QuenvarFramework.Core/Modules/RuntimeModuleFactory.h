#pragma once

#include "QuenvarFramework.Core/Modules/ModuleLink.h"

namespace QuenvarFramework {

/// Makes modules through the type registry: a component on a new scene object, a plain module by its constructor.
/// For a link that names only an interface it takes the first registered implementation, components first.
class RuntimeModuleFactory final : public IModuleFactory {
public:
    /// The first registered implementation that is declared `DefaultModule`, or null.
    static const Type* FindDefaultModuleImplementation(const Type& moduleInterface);

    using IModuleFactory::CreateModule;
    CreatedModule<> CreateModule(const ModuleLink& moduleLink) override;
    std::vector<ModuleLink> GetModuleLinks() const override { return {}; }

private:
    CreatedModule<> CreateModuleFor(const Type& interfaceType) override;
};

} // namespace QuenvarFramework
