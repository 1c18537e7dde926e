/*
 * Exercises the social login and leaderboard modules directly, without windows. Each test boots
 * the host, sets the network's answer or a script for the backend, and then checks the result of
 * the promise, the requests sent and the log. The leaderboard tests move time forward in steps to
 * observe when scores are posted. Expected failures are read with Rejection, which gives the
 * message a promise was rejected with.
 */
#include "QuenvarFramework.Playfab/Social/PlayfabFacebookManager.h"
#include "QuenvarFramework.Playfab/Social/SocialHost.h"
#include "engine/base/Time.h"

#include <set>

namespace SocialTests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Answer = Promise<FacebookAuthResult>;

constexpr const char* PostCall = "UpdatePlayerStatistics";

using SocialLogin = SocialHost;
using Boards = SocialHost;

TEST_F(SocialLogin, ReachesTheLinkedAccountFromAnotherDeviceAndLogsNoSecret) {
    // With debug logging on, the log holds the most it can, which makes the search for secrets at
    // the end meaningful.
    ConfigureLogin(R"("enableDebugLog": true)");
    Boot();
    const std::string player = Auth()->Profile()->Id();
    EXPECT_EQ(Await(Social()->Login()), CloudActionResult::AccountNotFound);
    // A social login that finds no account leaves the device's own player connected, so the link
    // on the next line has a player to attach to.
    EXPECT_TRUE(Auth()->Connected().Value());
    EXPECT_EQ(Await(Social()->LinkAccount()), Network()->profile);

    // A wiped installation with a new device id gets a new player. Ada already belongs to the
    // first one, so linking her here is refused, and only a login leads back.
    Reinstall();
    device->uniqueId = "second-device";
    Boot();
    EXPECT_FALSE(Social()->IsLinked());
    EXPECT_THAT(Rejection(Social()->LinkAccount()), HasSubstr("linked"));

    std::string events;
    Auth()->OnLogin().Subscribe([&] { events += "backend "; });
    Social()->OnLogin().Subscribe([&] { events += "social "; });
    EXPECT_EQ(Await(Social()->Login()), CloudActionResult::Success);
    // Gives the steps that follow the login time to run, such as linking the new device to the old
    // player.
    StepFor(0.2);
    EXPECT_EQ(events, "backend social ");
    EXPECT_EQ(Auth()->Profile()->Id(), player);
    EXPECT_EQ(Await(Social()->Profile()->name), "Ada Marsh");
    EXPECT_EQ(http->Count("LinkAndroidDeviceID"), 1);
    EXPECT_EQ(log.Count("Android device linked: "), 1);

    EXPECT_EQ(log.Count("test-token"), 0);
    // Session tickets travel in this header. They are counted because a run without any would pass
    // the log check without having tested it.
    int tickets = 0;
    for (const HttpRequest& request : http->requests) {
        for (const auto& [name, value] : request.headers) {
            if (name == "X-Authorization") {
                ++tickets;
                EXPECT_EQ(log.Count(value), 0);
            }
        }
    }
    EXPECT_GT(tickets, 0);
}

TEST_F(SocialLogin, TheNetworksAnswerDecides) {
    Boot();
    // The two calls report the same failure differently: the login resolves with a result code,
    // while the link rejects with the network's message.
    Network()->answer = Answer::Rejected(MakeError("No network"));
    EXPECT_EQ(Await(Social()->Login()), CloudActionResult::UnknownError);
    EXPECT_EQ(Rejection(Social()->LinkAccount()), "No network");

    // A success without a profile is useless to both calls, and the error text that came with it
    // is not passed on.
    Network()->answer = Answer::Resolved({"Cancelled", true, nullptr});
    EXPECT_EQ(Await(Social()->Login()), CloudActionResult::UnknownError);
    EXPECT_EQ(Rejection(Social()->LinkAccount()), "");

    // A login goes by the profile alone; a link also needs the success.
    Network()->answer = Answer::Resolved({"", false, HostNetwork::Account("cleo", "Cleo Lind")});
    EXPECT_EQ(Rejection(Social()->LinkAccount()), "");
    EXPECT_EQ(Await(Social()->Login()), CloudActionResult::Success);
    EXPECT_EQ(Auth()->Profile()->DisplayName(), "Cleo Lind");
}

TEST_F(SocialLogin, ALinkLogsInFirstAndAnUnlinkNeedsAConnectedLink) {
    Boot();
    EXPECT_EQ(Rejection(Social()->UnlinkAccount()), "Facebook account not linked!");
    // Logged out, the link must first log the device in, so an unanswered login shows up as the
    // link's own "Timeout".
    Auth()->Logout();
    http->script = FakeHttp::When("LoginWithCustomID", FakeHttp::NeverAnswer());
    EXPECT_EQ(Rejection(Social()->LinkAccount()), "Timeout");
    http->script = nullptr;
    ASSERT_TRUE(Resolves(Social()->LinkAccount()));

    // A refused unlink changes nothing: the account stays linked and the network's session stays
    // open.
    http->script = FakeHttp::When("UnlinkFacebookAccount", FakeHttp::Refuse());
    EXPECT_FALSE(Resolves(Social()->UnlinkAccount()));
    EXPECT_TRUE(Social()->IsLinked() && Network()->profile);
    Auth()->NotifyAboutDisconnect();
    EXPECT_EQ(Rejection(Social()->UnlinkAccount()), "Cannot unlink facebook account! Not connected!");

    http->script = nullptr;
    Await(Auth()->Login());
    // The logout comes while the unlink is under way. The unlink must still finish and end the
    // network's session.
    const IPromise<> unlink = Social()->UnlinkAccount();
    Auth()->Logout();
    EXPECT_TRUE(Resolves(unlink));
    EXPECT_FALSE(Network()->profile);
}

TEST_F(SocialLogin, FailsWithoutANetworkAndLinksOnlyPhones) {
    // Blanks only the network and leaves the manager in place, so its calls can be seen failing
    // for want of a profile module.
    AddModule("", "IFacebookProfile");
    Boot();
    EXPECT_EQ(Await(Social()->Login()), CloudActionResult::UnknownError);
    EXPECT_EQ(Rejection(Social()->LinkAccount()), "IFacebookProfile Module not found");
    EXPECT_EQ(Rejection(Social()->UnlinkAccount()), "IFacebookProfile Module not found");

    const auto manager = Module<PlayfabFacebookManager>();
    // The platform is read at each call, so one manager can be led through an iPhone and the
    // editor, which has no request of its own and is rejected.
    device->platform = DevicePlatform::IPhone;
    EXPECT_TRUE(Resolves(manager->LinkDevice()));
    EXPECT_THAT(http->LastBody("LinkIOSDeviceID"), HasSubstr(R"("DeviceId":"test-device","DeviceModel":"Test Phone")"));
    http->script = FakeHttp::When("LinkIOSDeviceID", FakeHttp::Refuse());
    EXPECT_EQ(Rejection(manager->LinkDevice()), "ServiceUnavailable");
    device->platform = DevicePlatform::Editor;
    EXPECT_EQ(Rejection(manager->LinkDevice()), "PLAYFAB: Editor platform not supported for linking device id.");
}

TEST_F(Boards, AChangedScoreIsPostedOncePerIntervalOfGameTimeWhileConnected) {
    Boot();
    const auto postsAfter = [&](double seconds) {
        // Steps of a quarter second move game time on in small frames. The count returned covers
        // all posts since the start, not just those in this span.
        StepFor(seconds, 0.25);
        return http->Count(PostCall);
    };
    SetScore(5);
    // Eight seconds is less than the board's interval of ten, so nothing goes out yet. The score
    // is back at zero before the interval ends, and a zero is not posted even after a minute.
    EXPECT_EQ(postsAfter(8), 0);
    SetScore(0);
    EXPECT_EQ(postsAfter(60), 0);

    SetScore(123456);
    EXPECT_EQ(postsAfter(1), 1) << "the host does not allow the second board";
    // The value holds a power of ten followed by three leading digits: 123456 becomes 3 and 123,
    // that is 3123. Reading it back gives 123 * 1000 = 123000, so the lower digits are lost.
    EXPECT_THAT(http->LastBody(PostCall), HasSubstr(R"("StatisticName":"score","Value":3123)"));
    EXPECT_EQ(Board(0)->GetPlayerEntry()->score, BigNumber(123000));
    EXPECT_EQ(Board(0)->GetPlayerEntry()->position, 1);

    SetScore(7);
    EXPECT_EQ(postsAfter(8), 1);
    // With time stopped, another eight seconds bring the total past ten without a post, which
    // shows that the interval counts game time.
    Time::SetScale(0);
    EXPECT_EQ(postsAfter(8), 1);
    Time::SetScale(1);
    EXPECT_EQ(postsAfter(30), 2);

    // The last post lies well over ten seconds back, so only the lost connection can hold this
    // score back.
    Auth()->NotifyAboutDisconnect();
    SetScore(8);
    EXPECT_EQ(postsAfter(1), 2);
}

TEST_F(Boards, AScoreWhosePostFailedIsPostedAgainAfterTheInterval) {
    Boot();
    SetScore(500);
    http->script = FakeHttp::When(PostCall, FakeHttp::Refuse());
    // 19 seconds has room for one interval of ten but not two, hence a single attempt and a single
    // error.
    StepFor(19, 0.25);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("PLAYFAB: Score post failed: ")));
    http->script = nullptr;
    StepFor(30, 0.25);
    // One failed post and one successful retry. The unchanged score is not sent a third time.
    EXPECT_EQ(http->Count(PostCall), 2);
    EXPECT_EQ(Board(0)->GetPlayerEntry()->score, BigNumber(500));
}

TEST_F(Boards, AForcedPostCoversEveryBoardAndOutlivesThem) {
    Boot();
    // No score has been posted yet, so the player has no row to fetch.
    EXPECT_EQ(Rejection(Board(0)->FetchPlayerEntry()), "");
    SetScore(990);
    http->script = FakeHttp::When(R"("stars")", FakeHttp::Refuse());
    EXPECT_EQ(Rejection(Leaderboards()->ForcePostAllScores()), "ServiceUnavailable");
    EXPECT_EQ(log.TakeErrors().size(), 1U);

    http->script = FakeHttp::When(PostCall, FakeHttp::Delay(1));
    // Held weakly so that the test itself does not keep the board alive. The name change drops the
    // boards while their posts are still delayed, and the posts must finish all the same.
    const std::weak_ptr<ILeaderboard> old = Board(1);
    const IPromise<> posts = Leaderboards()->ForcePostAllScores();
    Await(Auth()->SetDisplayName("Robin"));
    ASSERT_TRUE(Resolves(posts));
    Step(5);
    EXPECT_TRUE(old.expired()) << "a new name drops the boards";
    EXPECT_EQ(Board(1)->GetPlayerEntry()->displayName, "Robin");
    EXPECT_EQ(Board(1)->GetPlayerEntry()->score, BigNumber(99));

    Auth()->Logout();
    EXPECT_THAT(Leaderboards()->GetLeaderboards(), ElementsAre());
    // With no boards left there is nothing to post, which counts as done and not as a failure.
    EXPECT_TRUE(Resolves(Leaderboards()->ForcePostAllScores()));
}

TEST_F(Boards, WithoutAScoresHandlerTheyAreReadAndNothingIsPosted) {
    // A path that leads to no asset leaves the boards without a source of scores.
    ConfigureBoards("null");
    Boot();
    EXPECT_TRUE(Resolves(Leaderboards()->ForcePostAllScores()));
    StepFor(11, 0.25);
    Board(0)->TryPostScore();
    EXPECT_EQ(http->Count(PostCall), 0);
    // The board's config allows 250 rows, yet 100 arrive.
    EXPECT_EQ(Await(Board(0)->FetchEntries(false)).size(), 100U);
    EXPECT_TRUE(Board(0)->EntriesInSync());

    http->script = FakeHttp::When("GetLeaderboard", FakeHttp::Refuse());
    EXPECT_FALSE(Resolves(Board(0)->FetchEntries(false)));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("PLAYFAB: Cannot get leaderboard: ServiceUnavailable")));
    // A failed fetch keeps the list from the last good one.
    EXPECT_EQ(Board(0)->GetPlayers().size(), 100U);
}

TEST_F(Boards, RowsAreReusedButNeverOneThatIsHeldAndAvatarsSurviveThat) {
    Boot();
    const std::shared_ptr<ILeaderboard> board = Board(1);
    // Holding this row forbids its reuse: a later fetch would otherwise overwrite the name under
    // whoever still reads it.
    const ILeaderboard::Entry held = Await(board->FetchEntries(false)).at(3);
    const std::weak_ptr<Texture> avatar = Await(board->GetPlayers().at(0)->avatar);
    const std::string name = held->displayName;

    // Weak pointers record the rows without holding them, which would itself prevent reuse.
    // Ordering by owner keeps an expired row distinct, so each row ever handed out counts once.
    std::set<std::weak_ptr<LeaderboardPlayerEntry>, std::owner_less<>> rows;
    for (int fetch = 0; fetch < 5; ++fetch) {
        for (const ILeaderboard::Entry& row : Await(board->FetchEntries(false)))
            rows.insert(row);
    }
    // Five fetches of 20 rows yield 20 objects and not 100. One new row stands in for the held
    // one.
    EXPECT_EQ(rows.size(), 20U);
    EXPECT_FALSE(rows.contains(held));
    EXPECT_EQ(held->displayName, name);
    EXPECT_TRUE(held->avatar);
    EXPECT_EQ(Await(board->GetPlayers().at(0)->avatar), avatar.lock());
}

} // namespace
} // namespace SocialTests
