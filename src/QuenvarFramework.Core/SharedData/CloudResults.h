#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/reflection/Type.h"

namespace QuenvarFramework {

/// The outcome of a call to a server script. Callers use its `EnumName` as an error message.
enum class CloudScriptResponseCode {
    OK = 200,
    CloudFunctionNotFound = 405,
    ScriptException = 500,
    BadRequest = 400, ///< Any other error of the script or the backend.
    EmptyResponse = 404,
    InvalidJson = 501,
    NotLoggedIn = 403, ///< The request was not sent.
    NoInternet = 502,
};

/// The outcome of a login.
enum class CloudActionResult { Success, AccountNotFound, ServiceUnavailable, UnknownError, Timeout, NewAccountCreated };

enum class SetDisplayNameResult { Success, InvalidName, UnknownError, Timeout };

void Describe(EnumBuilder<CloudScriptResponseCode>& type);
void Describe(EnumBuilder<CloudActionResult>& type);
void Describe(EnumBuilder<SetDisplayNameResult>& type);

/// The reply of a script that only reports success or failure.
struct CloudScriptResponse {
    static void Describe(TypeBuilder<CloudScriptResponse>& type);

    int code = 0; ///< The script's own status; 200 is success.
    std::string error;
};

} // namespace QuenvarFramework
