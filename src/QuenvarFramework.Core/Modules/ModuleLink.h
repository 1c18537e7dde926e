#pragma once

#include "QuenvarFramework.Core/Modules/BehaviourModule.h"
#include "QuenvarFramework.Core/Modules/IModuleFactory.h"

namespace QuenvarFramework {

/// Names a module in a manifest or a configuration: its class and its service interface, as registered type names, and
/// optionally a template that carries it and its configuration. A link that names nothing counts as no link.
class ModuleLink {
public:
    static void Describe(TypeBuilder<ModuleLink>& type);

    static ModuleLink Create(const Type& interfaceType);
    static ModuleLink Create(const Type& implementationType, const Type& interfaceType,
                             BehaviourModuleLink behaviourLink = {}, ModuleConfigLink configLink = {});

    template <class T>
    static ModuleLink Create() {
        return Create(TypeOf<T>());
    }

    template <class T>
    static ModuleLink Create(const Type& implementationType, BehaviourModuleLink behaviourLink = {},
                             ModuleConfigLink configLink = {}) {
        return Create(implementationType, TypeOf<T>(), std::move(behaviourLink), std::move(configLink));
    }

    /// Null if the stored name leads to no type, or to several of which none is the core's.
    const Type* ImplementationType() const;
    const Type* InterfaceType() const;
    bool HasImplementation() const { return ImplementationType() != nullptr; }

    const BehaviourModuleLink& BehaviourLink() const { return behaviourLink_; }
    const ModuleConfigLink& ConfigLink() const { return configLink_; }

    /// Whether the implementation is `Configurable` and the configuration loads.
    bool HandsOverConfig() const;

    /// The module that the application has made from such a link; empty while it has none.
    template <class T>
    Ref<T> GetModule() const {
        return CastModule<T>(FindModule());
    }

    /// A new module: a clone of the template if that carries the interface, else an instance of the class.
    CreatedModule<> CreateModule(const Type* interfaceType) const;
    CreatedModule<> CreateModule() const { return CreateModule(InterfaceType()); }

    template <class T>
    CreatedModule<T> CreateModule() const {
        return CreateModule(&TypeOf<T>()).template As<T>();
    }

    explicit operator bool() const { return *this != ModuleLink(); }

    /// The configuration is not compared.
    bool operator==(const ModuleLink& other) const;
    std::size_t GetHashCode() const;

    std::string ToString() const;

private:
    Ref<IModule> FindModule() const;

    std::string implementationType_;
    std::string interfaceType_;
    BehaviourModuleLink behaviourLink_;
    ModuleConfigLink configLink_;
    mutable Ref<IModule> module_;
};

template <class T>
ModuleLink IApp::GetModuleLink() const {
    return GetModuleLink(TypeOf<T>());
}

} // namespace QuenvarFramework
