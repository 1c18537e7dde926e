#pragma once

#include "QuenvarFramework.Core/Contracts/ICloudAuthentication.h"
#include "QuenvarFramework.Core/Contracts/ICloudLeaderboards.h"
#include "QuenvarFramework.Core/Contracts/IFacebookCloudAuthentication.h"
#include "QuenvarFramework.Core/Contracts/IFacebookProfile.h"
#include "QuenvarFramework.Core/Modules/Module.h"
#include "QuenvarFramework.Playfab/Leaderboards/LeaderboardsConfig.h"
#include "support/cloud/CloudTest.h"

#include <gmock/gmock.h>

// What a host supplies: a social network, scores and a save record.
namespace SocialTests {
using namespace QuenvarFramework;
using Support::FakeHttp;

/// Logs in at once as Ada, whose token the development backend accepts, unless the test sets `answer`.
struct HostNetwork final : Module, IFacebookProfile {
    static void Describe(TypeBuilder<HostNetwork>& type);
    static std::shared_ptr<FacebookProfile> Account(const std::string& id, const std::string& name);

    Event<const std::shared_ptr<FacebookProfile>&>& OnLogin() override { return login; }
    std::shared_ptr<FacebookProfile> Profile() const override { return profile; }
    IPromise<FacebookAuthResult> Login() override;
    void Logout() override { profile = nullptr; }

    IPromise<FacebookAuthResult> answer;
    std::shared_ptr<FacebookProfile> profile;
    Event<const std::shared_ptr<FacebookProfile>&> login;
};

/// The board "stars" has a tenth of the score.
struct HostScores final : ScoresHandler {
    static void Describe(TypeBuilder<HostScores>& type);

    Delegate<BigNumber()> GetScoreForLeaderboard(const std::string& id) override;
    bool CanPostScore(const std::string& id) override { return id == "score"; }

    int score = 0;
};

struct HostSave final : ICloudSave {
    static void Describe(TypeBuilder<HostSave>& type);

    std::vector<std::pair<std::string, std::string>> GetValuesDescription() const override;
    std::int64_t SaveTimestamp() const override { return savedAt; }

    int level = 0;
    std::int64_t savedAt = 0;
};

/// A host whose manifest lists the social login and the leaderboards "score" (up to 250 rows) and "stars" (20).
class SocialHost : public Support::CloudTest {
protected:
    SocialHost();

    void ConfigureBoards(const std::string& scoresHandlerPath);
    void RemoveSocialModules();

    static Ref<ICloudAuthentication> Auth() { return Module<ICloudAuthentication>(); }
    static Ref<IFacebookCloudAuthentication> Social() { return Module<IFacebookCloudAuthentication>(); }
    static Ref<HostNetwork> Network() { return Module<HostNetwork>(); }
    static Ref<ICloudLeaderboards> Leaderboards() { return Module<ICloudLeaderboards>(); }
    static std::shared_ptr<ILeaderboard> Board(int index) { return Leaderboards()->GetLeaderboards().at(index); }
    static void SetScore(int score) { Resources::Load<HostScores>("Configs/HostScores")->score = score; }
};

} // namespace SocialTests
