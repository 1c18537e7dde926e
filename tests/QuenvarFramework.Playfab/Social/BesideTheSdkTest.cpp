/*
 * Checks that a host can add its own modules to the manifest the SDK ships with, by starting the
 * whole SDK on an extended copy and opening a leaderboard from it.
 */
#include "QuenvarFramework.Playfab/Social/SocialHost.h"
#include "QuenvarFramework.Utils/Cloud/LeaderboardWindow.h"
#include "VantrelSDK/ModuleManifest.h"
#include "engine/base/File.h"
#include "engine/base/Text.h"
#include "support/sdk/SdkTest.h"

namespace SocialTests {
namespace {

class HostManifest : public VantrelSDK::ModuleManifest {
public:
    // The field names given here are the keys the manifest's JSON must use for the three added
    // modules.
    static void Describe(TypeBuilder<HostManifest>& type) {
        type.Base<ModuleManifest>()
            .PrivateField("network", &HostManifest::network_)
            .PrivateField("social", &HostManifest::social_)
            .PrivateField("leaderboards", &HostManifest::leaderboards_);
    }

private:
    ModuleLink network_;
    ModuleLink social_;
    ModuleLink leaderboards_;
};

using BesideTheSdk = Support::SdkTest;

TEST_F(BesideTheSdk, AHostExtendsTheShippedManifest) {
    // Both types are named in the JSON below, so they have to be registered before StartSdk loads
    // it.
    TypeRegistry::Add<HostManifest, HostNetwork>("Tests");
    WriteAsset("Score.json", R"({"$type": "PlayfabLeaderboardConfig", "id": "score", "titleKey": "Score"})");
    WriteConfig("LeaderboardsConfig", R"("leaderboards": [{"Path": "Score"}])");
    const std::string shipped = *ReadFile(Support::SourcePath("src/VantrelSDK/Resources/ModuleManifest.json"));
    // Swaps the type name and slips three entries in behind it. The rest of the shipped text
    // follows unchanged, so its own modules stay listed.
    WriteAsset("ModuleManifest.json", ReplaceAll(shipped, R"("ModuleManifest")", R"("HostManifest",
        "network": {"implementationType": "HostNetwork", "interfaceType": "IFacebookProfile"},
        "social": {"implementationType": "PlayfabFacebookManager", "interfaceType": "IFacebookCloudAuthentication",
                   "configLink": {"Path": "Configs/PlayfabConfig"}},
        "leaderboards": {"implementationType": "PlayfabLeaderboardManager", "interfaceType": "ICloudLeaderboards",
                         "configLink": {"Path": "Configs/LeaderboardsConfig"}})"));
    StartSdk();

    Core()->WindowsManager()->Show<LeaderboardWindow>(Module<ICloudLeaderboards>()->GetLeaderboards());
    ui.Tap("LeaderboardWindow/Friends");
    // A visible Global button shows that the window has switched to friends, and the name that
    // their rows have arrived.
    EXPECT_TRUE(StepUntil([&] { return ui.Shows("Dario Vance") && ui.IsVisible("Global"); }));
}

} // namespace
} // namespace SocialTests
