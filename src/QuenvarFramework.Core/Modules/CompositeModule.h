#pragma once

#include "QuenvarFramework.Core/Modules/BehaviourModule.h"

namespace QuenvarFramework {

/// A module that starts the module components on the active objects below it, one after another. A child that fails
/// is skipped. The application knows nothing of the children; they go with this module's object.
class CompositeModule : public BehaviourModule {
public:
    static void Describe(TypeBuilder<CompositeModule>& type);

protected:
    CompositeModule() = default;

    void OnSetUp(IApp& app) override;
    IPromise<> GetInitPromise() override;

    /// After each child that has succeeded, before the next starts. It must not throw.
    virtual void OnSubModuleInitialized(IModule& /*subModule*/) {}

    template <class T>
    std::vector<Ref<T>> GetSubmodules() const {
        std::vector<Ref<T>> found;
        for (const Ref<IModule>& subModule : subModules_) {
            if (const Ref<T> typed = subModule.As<T>())
                found.push_back(typed);
        }
        return found;
    }

    template <class T>
    Ref<T> GetSubmodule() const {
        const std::vector<Ref<T>> found = GetSubmodules<T>();
        return found.empty() ? nullptr : found.front();
    }

private:
    void InitFrom(std::size_t index, const Promise<>& result);

    std::vector<Ref<IModule>> subModules_;
};

} // namespace QuenvarFramework
