#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"
#include "QuenvarFramework.Core/Promises/Promise.h"
#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

/// Configuration records that are tuned remotely: one for each record type, under the type's short name.
/// Its promises always resolve.
class ICloudConfigManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<ICloudConfigManager>& type);

    /// A new record from the backend, else from the local copy, else empty.
    virtual IPromise<Value> LoadNewConfig(const Type& type) = 0;

    /// Overwrites the record in place with the local copy, then with the backend's.
    virtual IPromise<> OverrideConfig(Value configToOverride) = 0;

    template <class T>
    IPromise<std::shared_ptr<T>> LoadConfig() {
        const auto typed = Promise<std::shared_ptr<T>>::Create();
        LoadNewConfig(TypeOf<T>()).Done([typed](const Value& config) {
            typed.Resolve(config ? config.Share<T>() : nullptr);
        });
        return typed;
    }

    /// The record's run-time type names it, not `T`.
    template <class T>
    IPromise<> LoadConfig(const std::shared_ptr<T>& configToOverride) {
        if (!configToOverride)
            throw Error(ErrorKind::NullReference, "There is no configuration to override");
        const Instance config = InstanceOf(*configToOverride);
        return OverrideConfig({std::shared_ptr<void>(configToOverride, config.object), *config.type});
    }
};

} // namespace QuenvarFramework
