#pragma once

#include "QuenvarFramework.Core/Promises/IPromise.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace QuenvarFramework {

class IApp;
class ModuleLink;

/// What the application asks of every module, in this order: `SetUp`, `GetDependencies`, `Init` once those have
/// settled, and at last `Unload`. Service interfaces derive from it virtually.
class IModule {
public:
    static void Describe(TypeBuilder<IModule>& type);

    virtual ~IModule() = default;

    /// Resolves when the module is ready, and rejects when it cannot become so.
    virtual IPromise<> Init() = 0;
    virtual void Unload() = 0;

    /// An empty link stands for a dependency that the manifest does not name.
    virtual std::vector<ModuleLink> GetDependencies() const = 0;
    virtual void SetUp(IApp& app) = 0;
};

/// Empty stays empty; a module that is no `T` throws.
template <class T, class From>
Ref<T> CastModule(const Ref<From>& module) {
    Ref<T> cast = module.template As<T>();
    if (module && !cast)
        throw Error(ErrorKind::InvalidCast, "The module does not implement the requested interface");
    return cast;
}

/// `module->Init()`, with what that throws turned into a rejection.
IPromise<> StartModule(const Ref<IModule>& module);

} // namespace QuenvarFramework
