/*
 * Builds the host the tests run on: a social network, a source of scores and a save record, with
 * the manifest and assets that connect them. The constructor writes everything before the
 * application boots, and a test may overwrite single parts until then. Afterwards the modules find
 * each other through the manifest, and the boards ask HostScores for their values.
 */
#include "QuenvarFramework.Playfab/Social/SocialHost.h"

namespace SocialTests {

void HostNetwork::Describe(TypeBuilder<HostNetwork>& type) {
    type.Base<Module>().Implements<IFacebookProfile>();
}

std::shared_ptr<FacebookProfile> HostNetwork::Account(const std::string& id, const std::string& name) {
    const auto account = std::make_shared<FacebookProfile>();
    // The fixed prefix lets a test search the log for leaked tokens.
    account->accessToken = "test-token-" + id;
    account->id = id;
    account->name = Promise<std::string>::Resolved(name);
    return account;
}

IPromise<FacebookAuthResult> HostNetwork::Login() {
    // A scripted answer is returned as it is: neither the profile nor the event is touched, so a
    // test that needs them sets them itself.
    if (answer)
        return answer;
    profile = Account("ada", "Ada Marsh");
    login.Raise(profile);
    return Promise<FacebookAuthResult>::Resolved({.error = "", .success = true, .profile = profile});
}

void HostScores::Describe(TypeBuilder<HostScores>& type) {
    type.Base<ScoresHandler>();
}

Delegate<BigNumber()> HostScores::GetScoreForLeaderboard(const std::string& id) {
    // The divisor is fixed when the delegate is made, while the score is read at each call, so
    // later changes count. The division drops the remainder: 97 gives 9 for "stars".
    return Guard(this, [this, divisor = id == "stars" ? 10 : 1] { return BigNumber(score / divisor); });
}

void HostSave::Describe(TypeBuilder<HostSave>& type) {
    type.Implements<ICloudSave>().Field("level", &HostSave::level).Field("savedAt", &HostSave::savedAt);
}

std::vector<std::pair<std::string, std::string>> HostSave::GetValuesDescription() const {
    // The leading # marks a key to be translated; the other names are shown as they stand.
    return {{"Level", std::to_string(level)}, {"Gold", "1250"}, {"#language_title", "English"}};
}

SocialHost::SocialHost()
    : CloudTest({"CloudManagerWindow", "SyncCloudSaveWindowPopUp", "LeaderboardWindow", "PopUpWindow", "PopUpMessage",
                 "EnterTextWindow"}) {
    // The assets below name these types, so they must be registered before anything is loaded.
    TypeRegistry::Add<HostNetwork, HostScores, HostSave>("Tests");
    WriteConfig("HostScores");
    WriteAsset("Boards/Score.json", R"({"$type": "PlayfabLeaderboardConfig", "id": "score", "titleKey": "Score",
                                        "maxResultsCount": 250, "scorePostFrequency": 10})");
    WriteAsset("Boards/Stars.json", R"({"$type": "PlayfabLeaderboardConfig", "id": "stars", "titleKey": "Stars",
                                        "maxResultsCount": 20, "valueIcon": {"Path": "Sprites/StarFull"}})");
    ConfigureBoards("Configs/HostScores");
    AddModule("HostNetwork", "IFacebookProfile");
    AddModule("PlayfabFacebookManager", "IFacebookCloudAuthentication", "Configs/PlayfabConfig");
    AddModule("PlayfabLeaderboardManager", "ICloudLeaderboards", "Configs/LeaderboardsConfig");
}

// Writes the whole config anew, so a test can call it before Boot to replace the constructor's
// choice of handler.
void SocialHost::ConfigureBoards(const std::string& scoresHandlerPath) {
    WriteConfig("LeaderboardsConfig", R"("leaderboards": [{"Path": "Boards/Score"}, {"Path": "Boards/Stars"}],
                                         "scoresHandler": {"Path": ")" +
                                          scoresHandlerPath + R"("})");
}

void SocialHost::RemoveSocialModules() {
    // An entry with an empty implementation replaces the constructor's entry for that interface,
    // so it must be written before Boot.
    AddModule("", "IFacebookProfile");
    AddModule("", "IFacebookCloudAuthentication");
}

} // namespace SocialTests
