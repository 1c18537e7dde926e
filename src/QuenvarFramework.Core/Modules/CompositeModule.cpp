/*
 * Sets up all child modules first, then starts them in a chain in which each settled child
 * triggers the next.
 */
#include "QuenvarFramework.Core/Modules/CompositeModule.h"

namespace QuenvarFramework {

void CompositeModule::Describe(TypeBuilder<CompositeModule>& type) {
    type.Base<BehaviourModule>();
}

void CompositeModule::OnSetUp(IApp& app) {
    subModules_ = Owner().GetComponentsInChildren<IModule>();
    // Were this module left in the list, its SetUp would call OnSetUp again without end.
    std::erase(subModules_, static_cast<IModule*>(this));
    for (const Ref<IModule>& subModule : subModules_)
        subModule->SetUp(app);
}

IPromise<> CompositeModule::GetInitPromise() {
    const auto result = Promise<>::Create();
    InitFrom(0, result);
    return result;
}

void CompositeModule::InitFrom(std::size_t index, const Promise<>& result) {
    if (index == subModules_.size())
        return result.Resolve();
    const IPromise<> started = StartModule(subModules_[index]);
    // Registered before Always, so that the hook runs before the next child starts.
    started.Done(Guard(this, [this, index] { OnSubModuleInitialized(*subModules_[index]); }));
    // Always also runs after a rejection, which keeps a failed child from stopping the chain.
    started.Always(Guard(this, [this, index, result] { InitFrom(index + 1, result); }));
}

} // namespace QuenvarFramework
