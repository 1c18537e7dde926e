#pragma once

#include "QuenvarFramework.Core/Promises/Promise.h"
#include "engine/base/Slot.h"
#include "platform/backend/BackendClient.h"

namespace QuenvarFramework {

/// Stands in a log line for a login id or a token, which would give the account away.
inline constexpr const char* Masked = "***";

/// Sends a request. Exactly one of the handlers runs: `onError` also, inside this call, when the client refuses.
template <class Request>
void CallBackend(const Request& request, Action<const typename Request::Result&> onResult,
                 const Action<const Platform::BackendError&>& onError) {
    if (const ErrorPtr refusal = Slot<Platform::BackendClient>().Send(request, std::move(onResult), onError))
        onError({Platform::BackendErrorCode::NotAuthenticated, refusal->Message()});
}

/// An error handler that rejects `promise` with the backend's message.
template <class T>
Action<const Platform::BackendError&> RejectWithMessage(const Promise<T>& promise) {
    return [promise](const Platform::BackendError& error) { promise.Reject(MakeError(error.message)); };
}

} // namespace QuenvarFramework
