/*
 * Runs a named script on the backend and settles one promise with either a decoded reply or a
 * code. RunScript sends the request with one callback for an answer and one for an error. An
 * answer goes through ReadAnswer, which sorts out script errors, empty replies and unreadable JSON
 * before it hands back a value. Backend errors and a refusal by Send become codes on the same
 * promise, so a caller looks at the code and needs no rejection handler for them.
 */
#include "QuenvarFramework.Playfab/PlayfabCloudScriptManager.h"

#include "QuenvarFramework.Core/Contracts/ICloudAuthentication.h"
#include "QuenvarFramework.Playfab/CallBackend.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"

namespace QuenvarFramework {
using namespace Platform;
namespace {

using Code = CloudScriptResponseCode;

CloudScriptResult<Value> ReadAnswer(const ExecuteCloudScriptResult& answer, const Type& replyType) {
    if (answer.error) {
        const std::string& name = answer.error->error;
        return {.code = name == "CloudScriptNotFound"   ? Code::CloudFunctionNotFound
                        : name == "JavascriptException" ? Code::ScriptException
                                                        : Code::BadRequest};
    }
    if (answer.functionResult.text.empty())
        return {.code = Code::EmptyResponse};

    // The result starts as a failure and is replaced whole once parsing and conversion have both
    // succeeded. A throw from either skips the assignment, so the code stays InvalidJson.
    CloudScriptResult<Value> result{.code = Code::InvalidJson};
    RunLogged([&] {
        // A script may also return its reply as a string of JSON.
        const JsonDocument document(answer.functionResult.text);
        const JsonView reply = document.Root();
        // An object such as {"a":1} is converted directly, while the same object sent as a quoted
        // string is unwrapped first and its text parsed.
        result = {reply.Kind() == JsonKind::String ? FromJson(reply.AsString(), replyType) : FromJson(reply, replyType),
                  Code::OK};
    });
    return result;
}

} // namespace

void PlayfabCloudScriptManager::Describe(TypeBuilder<PlayfabCloudScriptManager>& type) {
    type.Namespace("QuenvarFramework.Playfab")
        .Base<Module>()
        .Implements<ICloudScriptManager>()
        .Declare(DependsOnModules::Of<ICloudAuthentication>());
}

bool PlayfabCloudScriptManager::EnableDebugLog() const {
    return Slot<Device>().IsEditor();
}

IPromise<CloudScriptResult<Value>> PlayfabCloudScriptManager::RunScript(const Type& replyType,
                                                                        const std::string& method, const RawJson& args,
                                                                        bool /*logStreamEvent*/,
                                                                        bool executeLatestRevision) {
    const auto result = Promise<CloudScriptResult<Value>>::Create();
    // The callbacks hold replyType by reference, so the Type must outlive the request; method is
    // copied for the log line.
    const ErrorPtr refusal = Slot<BackendClient>().Send(
        ExecuteCloudScriptRequest{method, args, false, executeLatestRevision ? "Latest" : "Live"},
        Guard(this,
              [this, &replyType, result](const ExecuteCloudScriptResult& answer) {
                  if (LogsEnabled())
                      Log("Cloud Script Call Response: " + ToJson(answer));
                  result.Resolve(ReadAnswer(answer, replyType));
              }),
        Guard(this, [this, method, result](const BackendError& error) {
            Log(Format("Cloud Script Call Error - {0}: {1}", method, error.CodeName()));
            const bool unavailable = error.code == BackendErrorCode::ServiceUnavailable;
            if (const Ref<ICloudAuthentication> auth = GetApp()->GetModule<ICloudAuthentication>(); auth && unavailable)
                auth->NotifyAboutDisconnect();
            result.Resolve({.code = unavailable ? Code::NoInternet : Code::BadRequest});
        }));
    // A refusal is known before this method returns, so the caller receives a promise that is
    // already resolved.
    if (refusal) {
        LogError(refusal->Message());
        result.Resolve({.code = Code::NotLoggedIn});
    }
    return result;
}

} // namespace QuenvarFramework
