#pragma once

#include "QuenvarFramework.Core/Application/IBoot.h"
#include "QuenvarFramework.Core/Modules/IModule.h"
#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

class ICoroutineManager;
class ILocalizationManager;
class INetworkManager;
class IResourcesManager;
class ISerializator;
class IServerTime;
class ITimer;
class IWindowsManager;

/// The application, through which modules find each other. A lookup never creates a module; it finds one from its
/// registration on, initialised or not.
class IApp {
public:
    virtual ~IApp() = default;

    virtual IPromise<> Ready() const = 0;
    virtual Ref<IBoot> Boot() const = 0;

    /// These go through `GetCachedModule`.
    virtual Ref<ISerializator> Serializator() = 0;
    virtual Ref<IResourcesManager> ResourcesManager() = 0;
    virtual Ref<ILocalizationManager> Local() = 0;
    virtual Ref<IServerTime> ServerTime() = 0;
    virtual Ref<INetworkManager> Net() = 0;
    virtual Ref<ICoroutineManager> Coroutine() = 0;
    virtual Ref<ITimer> Timer() = 0;
    virtual Ref<IWindowsManager> WindowsManager() = 0;

    /// Creates and starts the link's module, with its dependencies, unless it exists.
    virtual IPromise<Ref<IModule>> CreateModule(const ModuleLink& moduleLink) = 0;

    /// The first module that is a `T`; empty, without a word, if there is none.
    template <class T>
    Ref<T> GetModule() const {
        return FindModule([](IModule& module) { return dynamic_cast<T*>(&module) != nullptr; }).template As<T>();
    }

    /// The module made from a link with the same implementation and interface.
    template <class T>
    Ref<T> GetModule(const ModuleLink& moduleLink) const {
        return CastModule<T>(FindModule(moduleLink));
    }

    /// Like `GetModule`, but remembers the module in the caller's field, and logs an error if there is none.
    template <class T>
    Ref<T> GetCachedModule(Ref<T>& cachedModule) const {
        if (!cachedModule)
            cachedModule = GetModule<T>();
        if (!cachedModule)
            ReportNotReady(TypeOf<T>());
        return cachedModule;
    }

    /// The manifest's link for a service interface. Without one: a warning, and an empty link.
    virtual ModuleLink GetModuleLink(const Type& type) const = 0;

    template <class T>
    ModuleLink GetModuleLink() const; // Defined in ModuleLink.h, where the result is complete.

private:
    virtual Ref<IModule> FindModule(bool (*fits)(IModule&)) const = 0;
    virtual Ref<IModule> FindModule(const ModuleLink& moduleLink) const = 0;
    virtual void ReportNotReady(const Type& type) const = 0;
};

} // namespace QuenvarFramework
