#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"
#include "QuenvarFramework.Core/Promises/Promise.h"
#include "QuenvarFramework.Core/SharedData/CloudResults.h"
#include "engine/reflection/Json.h"

namespace QuenvarFramework {

/// The outcome of a script. With any code but `OK` the reply is a default one.
template <class T>
struct CloudScriptResult {
    T reply{};
    CloudScriptResponseCode code = CloudScriptResponseCode::BadRequest;
};

/// The gateway to the backend's named scripts. Its promises always resolve.
///
///     scripts->ExecuteCloudScript<Wallet>("GetWallet", RawJson{"{}"}).Done(Bind(this, &WalletManager::OnWallet));
class ICloudScriptManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<ICloudScriptManager>& type);

    /// With `OK` the reply is a new record of `replyType`, else empty. Empty `args` are none.
    virtual IPromise<CloudScriptResult<Value>> RunScript(const Type& replyType, const std::string& method,
                                                         const RawJson& args, bool logStreamEvent,
                                                         bool executeLatestRevision) = 0;

    /// `args` is a record, a text, `RawJson` or `nullptr`.
    template <class T, class Args = std::nullptr_t>
    IPromise<CloudScriptResult<T>> ExecuteCloudScript(const std::string& method, const Args& args = nullptr,
                                                      bool logStreamEvent = false, bool executeLatestRevision = false) {
        const auto typed = Promise<CloudScriptResult<T>>::Create();
        RunScript(TypeOf<T>(), method, Encode(args), logStreamEvent, executeLatestRevision)
            .Then(
                [typed](const CloudScriptResult<Value>& result) {
                    typed.Resolve({result.reply ? std::move(result.reply.As<T>()) : T{}, result.code});
                },
                [typed](const ErrorPtr& error) { typed.Reject(error); });
        return typed;
    }

private:
    template <class Args>
    static RawJson Encode(const Args& args) {
        if constexpr (std::is_null_pointer_v<Args>)
            return {};
        else if constexpr (std::is_convertible_v<const Args&, std::string_view>)
            return {ToJson(std::string(args))};
        else
            return {ToJson(args)};
    }
};

} // namespace QuenvarFramework
