#pragma once

#include "engine/base/Delegate.h"
#include "engine/reflection/Json.h"
#include "platform/backend/BackendCalls.h"
#include "platform/backend/BackendError.h"

namespace Platform {

/// A slot: where the backend is.
struct BackendSettings {
    /// https, or plain http on this machine.
    std::string address = "http://127.0.0.1:8750";
    double timeoutSeconds = 10;
};

/// A slot: the typed calls of BackendCalls.h, and the session that a login opens. For the main thread.
///
///     if (ErrorPtr refusal = Slot<BackendClient>().Send(GetUserDataRequest{{"save"}}, onResult, onError))
///         promise.Reject(refusal);
class BackendClient : public Engine::Object {
public:
    using ErrorHandler = Engine::Action<const BackendError&>;

    static std::shared_ptr<BackendClient> CreateDefault();

    /// Either refuses at once and returns why, as for a call that needs a login when there is none; or returns null and
    /// calls one of the handlers, once, in a later frame.
    template <class Request>
    [[nodiscard]] Engine::ErrorPtr
    Send(const Request& request, Engine::Action<const typename Request::Result&> onResult, ErrorHandler onError) {
        using Result = typename Request::Result;
        return Call(
            Request::Call, Engine::ToJson(request), Engine::TypeOf<Result>(),
            [onResult = std::move(onResult)](const Engine::Value& result) { onResult(result.As<Result>()); },
            std::move(onError));
    }

    virtual bool IsLoggedIn() const = 0;
    virtual void ForgetAllCredentials() = 0;

private:
    virtual Engine::ErrorPtr Call(std::string_view name, std::string body, const Engine::Type& resultType,
                                  Engine::Action<const Engine::Value&> onResult, ErrorHandler onError) = 0;
};

} // namespace Platform
