/*
 * Carries a module through its start. SetUp stores the application, GetDependencies asks that
 * application for a link to each declared interface, and Init runs the module's own work and keeps
 * its promise. SetUp must therefore come before GetDependencies.
 */
#include "QuenvarFramework.Core/Modules/ModuleBase.h"

#include "QuenvarFramework.Core/Modules/ModuleLink.h"

namespace QuenvarFramework {
namespace {

template <class Declaration>
std::vector<const Type*> DeclaredInterfaces(const Type* type) {
    // A null type, like a type without the declaration, gives an empty list.
    const Declaration* declared = type ? type->FindDeclaration<Declaration>() : nullptr;
    return declared ? declared->dependencies : std::vector<const Type*>();
}

} // namespace

void IModule::Describe(TypeBuilder<IModule>& type) {
    type.Interface();
}

IPromise<> StartModule(const Ref<IModule>& module) {
    try {
        return module->Init();
    } catch (...) {
        return Promise<>::Rejected(CurrentError());
    }
}

void ModuleConfig::Describe(TypeBuilder<ModuleConfig>& type) {
    type.Field("enableDebugLog", &ModuleConfig::enableDebugLog);
}

void ModuleBase::Describe(TypeBuilder<ModuleBase>& type) {
    type.Implements<IModule>().Method("SetConfig", &ModuleBase::SetConfig);
}

std::vector<const Type*> ModuleBase::GetDependenciesForType(const Type* type) {
    return DeclaredInterfaces<DependsOnModules>(type);
}

std::vector<const Type*> ModuleBase::GetOtherUsedModules(const Type* type) {
    return DeclaredInterfaces<UsesModule>(type);
}

void ModuleBase::SetUp(IApp& app) {
    // Stored before the hook runs, so OnSetUp can already use GetApp.
    app_ = &app;
    OnSetUp(app);
}

IPromise<> ModuleBase::Init() {
    if (initPromise_)
        return initPromise_;
    // If the hook throws or returns an empty promise, nothing is kept and a later Init runs it
    // again.
    initPromise_ = GetInitPromise();
    if (!initPromise_)
        throw Error(ErrorKind::InvalidOperation, "GetInitPromise must return a promise");
    // Attached before the caller gets the promise, so OnInit comes ahead of the caller's own
    // handlers.
    initPromise_.Done(Bind(this, &ModuleBase::OnInit));
    return initPromise_;
}

std::vector<ModuleLink> ModuleBase::GetDependencies() const {
    std::vector<ModuleLink> links;
    for (const Type* dependency : GetDependenciesForType(InstanceOf(*this).type))
        links.push_back(app_->GetModuleLink(*dependency));
    return links;
}

bool ModuleBase::Initialized() const {
    return initPromise_ && initPromise_.CurrentState() == PromiseState::Resolved;
}

} // namespace QuenvarFramework
