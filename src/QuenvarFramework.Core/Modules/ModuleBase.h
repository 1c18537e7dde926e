#pragma once

#include "QuenvarFramework.Core/Application/IApp.h"
#include "QuenvarFramework.Core/Modules/Declarations.h"
#include "QuenvarFramework.Core/Modules/ModuleConfig.h"
#include "QuenvarFramework.Core/Promises/Promise.h"

namespace QuenvarFramework {

/// What `Module` and `BehaviourModule` share. A module overrides the three hooks, never `Init` or `SetUp`.
class ModuleBase : public virtual IModule {
public:
    static void Describe(TypeBuilder<ModuleBase>& type);

    /// The interfaces that the class declares, or inherits, with `DependsOnModules` and `UsesModule`.
    static std::vector<const Type*> GetDependenciesForType(const Type* type);
    static std::vector<const Type*> GetOtherUsedModules(const Type* type);

    void SetUp(IApp& app) final;

    /// A second call returns the promise of the first.
    IPromise<> Init() final;

    std::vector<ModuleLink> GetDependencies() const override;

    /// Empty before `Init`.
    const IPromise<>& InitPromise() const { return initPromise_; }

    void SetConfig(const ModuleConfigLink& configLink) { configLink_ = configLink; }

    /// Null without a configuration, or with one of another class.
    template <class T>
    std::shared_ptr<T> GetModuleConfig() const {
        return configLink_.IsEmpty() ? nullptr : std::dynamic_pointer_cast<T>(configLink_.Value());
    }

protected:
    /// Empty before `SetUp` and after the application has unloaded.
    const Ref<IApp>& GetApp() const { return app_; }

    bool Initialized() const;

    virtual void OnSetUp(IApp& /*app*/) {}

    /// The module's own start-up work.
    virtual IPromise<> GetInitPromise() { return Promise<>::Resolved(); }

    /// When that has succeeded, before anybody else hears of it. It must not throw.
    virtual void OnInit() {}

private:
    IPromise<> initPromise_;
    Ref<IApp> app_;
    ModuleConfigLink configLink_;
};

} // namespace QuenvarFramework
