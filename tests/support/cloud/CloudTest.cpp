/*
 * Puts the login, wallet, script and configuration modules on top of the windows fixture and
 * connects them to a local backend. The constructor registers types and lists modules, and each
 * launch then attaches the backend to the new engine.
 */
#include "support/cloud/CloudTest.h"

#include "QuenvarFramework.Core/Contracts/IWalletManager.h"
#include "QuenvarFramework.Playfab/RegisterTypes.h"
#include "QuenvarFramework.WalletManager/RegisterTypes.h"

namespace Support {
using namespace QuenvarFramework;

CloudTest::CloudTest(const std::vector<std::string>& windows, std::vector<std::string> sourceFolders)
    : WindowsTest(windows, std::move(sourceFolders)) {
    RegisterPlayfabTypes();
    RegisterWalletTypes();
    // Writes the default login file, whose path the next line hands to the module.
    ConfigureLogin("");
    AddModule("PlayfabAuthManager", "ICloudAuthentication", "Configs/PlayfabConfig");
    AddModule("WalletManager", "IWalletManager");
    AddModule("PlayfabCloudScriptManager", "ICloudScriptManager");
    AddModule("PlayfabConfigManager", "ICloudConfigManager", WriteConfig("PlayfabConfigManagerConfig"));
}

void CloudTest::ConfigureLogin(const std::string& members) const {
    // Of two members with one name, the later counts.
    WriteConfig("PlayfabConfig",
                R"("titleId": "DEMO", "useAdvertisementdIdForAuth": false)" + (members.empty() ? "" : "," + members));
}

int CloudTest::Balance() {
    return Module<IWalletManager>()->Credits().Value();
}

void CloudTest::OnLaunch() {
    WindowsTest::OnLaunch();
    // Attach provides a new transport for each engine, so the reference is renewed here.
    http = backend.Attach();
}

} // namespace Support
