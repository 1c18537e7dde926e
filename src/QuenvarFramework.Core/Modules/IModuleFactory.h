#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"
#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

/// A module fresh from a factory, not yet set up. A plain module lives as long as a copy of this; a component lives as
/// long as its scene object.
template <class T = IModule>
struct CreatedModule {
    Ref<T> module;
    std::shared_ptr<void> owner;

    explicit operator bool() const { return static_cast<bool>(module); }

    /// Nothing stays nothing; a module that is no `U` throws.
    template <class U>
    CreatedModule<U> As() const {
        return {CastModule<U>(module), owner};
    }
};

/// Where the application gets its modules.
class IModuleFactory {
public:
    virtual ~IModuleFactory() = default;

    /// Nothing, after logging why, if the link leads to no module.
    virtual CreatedModule<> CreateModule(const ModuleLink& moduleLink) = 0;

    /// What the application creates when it starts, in order.
    virtual std::vector<ModuleLink> GetModuleLinks() const = 0;

    template <class T>
    CreatedModule<T> CreateModule() {
        return CreateModuleFor(TypeOf<T>()).template As<T>();
    }

private:
    virtual CreatedModule<> CreateModuleFor(const Type& interfaceType) = 0;
};

} // namespace QuenvarFramework
