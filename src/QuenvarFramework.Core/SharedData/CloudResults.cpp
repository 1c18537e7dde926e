/*
 * Names the cloud enums' values and the fields of a script's reply for reflection. The response
 * codes are given as pairs of name and value, the other two enums as names in the order of
 * declaration.
 */
#include "QuenvarFramework.Core/SharedData/CloudResults.h"

#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

void Describe(EnumBuilder<CloudScriptResponseCode>& type) {
    using enum CloudScriptResponseCode;
    // These codes have gaps and are not declared in ascending order, so a name's position could
    // not tell its value.
    type.Value("OK", OK)
        .Value("CloudFunctionNotFound", CloudFunctionNotFound)
        .Value("ScriptException", ScriptException)
        .Value("BadRequest", BadRequest)
        .Value("EmptyResponse", EmptyResponse)
        .Value("InvalidJson", InvalidJson)
        .Value("NotLoggedIn", NotLoggedIn)
        .Value("NoInternet", NoInternet);
}

void Describe(EnumBuilder<CloudActionResult>& type) {
    type.Values({"Success", "AccountNotFound", "ServiceUnavailable", "UnknownError", "Timeout", "NewAccountCreated"});
}

void Describe(EnumBuilder<SetDisplayNameResult>& type) {
    type.Values({"Success", "InvalidName", "UnknownError", "Timeout"});
}

void CloudScriptResponse::Describe(TypeBuilder<CloudScriptResponse>& type) {
    type.Field("code", &CloudScriptResponse::code).Field("error", &CloudScriptResponse::error);
}

} // namespace QuenvarFramework
