#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/reflection/TypeBuilder.h"

// What modules, interfaces and fields declare of themselves. A subclass without its own takes its base class's.
//
//     type.Base<Module>().Implements<IShop>().Declare(DependsOnModules::Of<ITimer, IWalletManager>());
namespace QuenvarFramework {

/// The services that must have settled before the module's `Init` runs.
struct DependsOnModules {
    template <class... Interfaces>
    static DependsOnModules Of() {
        return {{&TypeOf<Interfaces>()...}};
    }

    std::vector<const Type*> dependencies;
};

/// Services that the module uses without waiting for them.
struct UsesModule {
    template <class... Interfaces>
    static UsesModule Of() {
        return {{&TypeOf<Interfaces>()...}};
    }

    std::vector<const Type*> dependencies;
};

/// The module is handed its link's configuration. A plain module then also describes
/// `Constructor<ModuleConfigLink>()`.
struct Configurable {
    template <class Config>
    static Configurable Of() {
        return {&TypeOf<Config>()};
    }

    const Type* configType;
};

/// The framework's own implementation of its interface.
struct DefaultModule {};

// The rest is for editing tools; nothing reads it at run time.

struct DisallowCustomModuleBehaviours {};

struct ModuleGroup {
    std::string groupId;
};

namespace ModuleGroups {
inline constexpr const char* Core = "Core Modules";
inline constexpr const char* Custom = "Custom Modules";
} // namespace ModuleGroups

enum class InterfaceSearch { None, Scene, Assets };

/// On a field that holds a scene object: what one of its components must implement.
struct CheckInterface {
    template <class... Interfaces>
    static CheckInterface Of(InterfaceSearch autoSeach = InterfaceSearch::None) {
        return {autoSeach, {&TypeOf<Interfaces>()...}};
    }

    InterfaceSearch autoSeach;
    std::vector<const Type*> interfaces;
};

} // namespace QuenvarFramework
