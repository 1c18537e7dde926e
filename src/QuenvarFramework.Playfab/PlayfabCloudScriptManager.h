#pragma once

#include "QuenvarFramework.Core/Contracts/ICloudScriptManager.h"
#include "QuenvarFramework.Core/Modules/Module.h"

namespace QuenvarFramework {

/// The one road to the server's scripts. It turns every outcome into a code, never retries, and tells the login module
/// when the service is gone. It logs only in the editor.
class PlayfabCloudScriptManager final : public Module, public ICloudScriptManager {
public:
    static void Describe(TypeBuilder<PlayfabCloudScriptManager>& type);

    IPromise<CloudScriptResult<Value>> RunScript(const Type& replyType, const std::string& method, const RawJson& args,
                                                 bool logStreamEvent, bool executeLatestRevision) override;

private:
    bool EnableDebugLog() const override;
};

} // namespace QuenvarFramework
