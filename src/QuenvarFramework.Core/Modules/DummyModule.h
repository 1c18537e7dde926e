#pragma once

#include "QuenvarFramework.Core/Modules/ModuleLink.h"
#include "engine/base/Log.h"

namespace QuenvarFramework {

/// Stands in a manifest for a service that has no implementation yet.
class DummyModule : public Object, public virtual IModule {
public:
    static void Describe(TypeBuilder<DummyModule>& type) { type.Implements<IModule>(); }

    IPromise<> Init() final {
        Log::Warning("Module " + InstanceOf(*this).type->Name() + " not implemented!");
        return InitModule();
    }
    IPromise<> InitModule() { return Promise<>::Resolved(); }
    void Unload() final {}
    std::vector<ModuleLink> GetDependencies() const final { return {}; }
    void SetUp(IApp&) final {}
};

} // namespace QuenvarFramework
