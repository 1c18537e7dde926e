/*
 * Runs the offer wall module against a scripted HTTP layer and a simulated clock. Tests obtain the
 * wall through its interface, drive fetch, accept, claim and delete, then compare the promises
 * with the listed offers, the balance and the opened links. Offers are shared objects, so a test
 * keeps one pointer and expects the server's answers to change that same object.
 */
#include "QuenvarFramework.Core/Contracts/ICustomOfferWall.h"
#include "QuenvarFramework.VantrelOfferWall/RegisterTypes.h"
#include "engine/base/Time.h"
#include "engine/reflection/Json.h"
#include "support/cloud/CloudTest.h"

#include <gmock/gmock.h>

namespace {

using namespace QuenvarFramework;
using enum OfferStatus;
using Support::FakeHttp;

class VantrelOfferWallTest : public Support::CloudTest {
protected:
    VantrelOfferWallTest() {
        RegisterOfferWallTypes();
        AddModule("VantrelOfferWall", "ICustomOfferWall");
    }

    static Ref<ICustomOfferWall> Wall() { return Module<ICustomOfferWall>(); }
};

TEST_F(VantrelOfferWallTest, OnlyASuccessfulFetchHoldsTheNextOneOff) {
    http->script = FakeHttp::When("GetOfferWalls", FakeHttp::Refuse());
    Boot();
    EXPECT_EQ(Rejection(Wall()->FetchOffersData()), "NoInternet");

    http->script = {};
    ASSERT_TRUE(Resolves(Wall()->FetchOffersData()));
    // Nine seconds after the success the hold is still on, so the next fetch settles at once.
    StepFor(9, 1);
    EXPECT_FALSE(Wall()->FetchOffersData().IsPending());
    EXPECT_EQ(http->Count("GetOfferWalls"), 3);

    // The tenth second ends the hold. The failed reply must leave the three offers of the last
    // good fetch in place.
    StepFor(1, 1);
    http->script = FakeHttp::When("GetOfferWalls", FakeHttp::ScriptResult(R"({"error": "busy"})"));
    EXPECT_EQ(Rejection(Wall()->FetchOffersData()), "OK");
    EXPECT_EQ(Wall()->GetOffers().size(), 3U);

    // With the clock a day back, the last success lies in the future; a hold reckoned from it must
    // not block the fetch.
    Time::SimulateClock(Time::UtcNow() - Duration::FromDays(1));
    EXPECT_TRUE(Wall()->FetchOffersData().IsPending());
}

TEST_F(VantrelOfferWallTest, StatusAndTimeLeftFollowTheServersState) {
    Boot();
    const std::int64_t now = Time::UtcNow().UnixSeconds();
    struct Case {
        int hoursLimit;
        OfferData::Data state;
        OfferStatus status;
        std::int64_t secondsLeft;
    };
    const auto state = [](std::int64_t start, bool completed = false, bool claimed = false, bool deleted = false) {
        return OfferData::Data{"", "", completed, claimed, start, deleted};
    };
    // Two hours are 7200 seconds: a start 7199 seconds ago leaves 1, and one 10800 seconds ago
    // leaves 7200 - 10800 = -3600. A start of 0 means not started, and a limit of 0 means no
    // deadline. Deleted wins over claimed, and claimed over completed; the time left is then 0.
    for (const Case& test : {Case{2, state(0), Available, 0},
                             {2, state(now - 7199), InProgress, 1},
                             {2, state(now - 7200), Expired, 0},
                             {2, state(now - 10800), Expired, -3600},
                             {0, state(1), InProgress, 0},
                             {2, state(1, true), RewardAvailable, 0},
                             {2, state(1, true, true), Completed, 0},
                             {2, state(1, true, true, true), Deleted, 0}}) {
        OfferData offer{{}, test.state};
        offer.config.hoursLimit = test.hoursLimit;
        EXPECT_EQ(Wall()->GetStatus(offer), test.status) << ToJson(offer);
        EXPECT_EQ(Wall()->GetTimeLeft(offer).WholeSeconds(), test.secondsLeft) << ToJson(offer);
    }
}

TEST_F(VantrelOfferWallTest, AnswersChangeTheListedOfferInPlace) {
    Boot();
    const std::shared_ptr<OfferData> offer = Wall()->GetOffers().at(2);
    const auto accepted = Wall()->AcceptOffer(offer->config);
    // The promise settles before the store link opens, so a listener still sees an empty list.
    accepted.Done([&](const auto&) { EXPECT_TRUE(device->openedLinks.empty()); });
    EXPECT_EQ(Await(accepted), offer);
    EXPECT_THAT(device->openedLinks, testing::ElementsAre(offer->config.storeUrl));
    EXPECT_EQ(Rejection(Wall()->ClaimOfferReward(offer->config)), "The offer is not completed");

    StepFor(11, 1);
    const ClaimedOffer claimed = Await(Wall()->ClaimOfferReward(offer->config));
    EXPECT_EQ(claimed.wallet.pyxaCredits, 180);
    EXPECT_EQ(claimed.offer, offer);
    EXPECT_EQ(Balance(), 180);
    EXPECT_EQ(Wall()->GetStatus(*offer), Completed);

    ASSERT_TRUE(Resolves(Wall()->DeleteOffer(offer->config)));
    EXPECT_THAT(Wall()->GetOffers(), testing::AllOf(testing::SizeIs(2), testing::Not(testing::Contains(offer))));
}

TEST_F(VantrelOfferWallTest, AClaimThatFailsOrComesBackIncompleteChangesNothing) {
    Boot();
    const std::shared_ptr<OfferData> offer = Wall()->GetOffers().at(0);
    // Each reply is paired with the expected rejection; "(not rejected)" marks a claim that
    // resolves. A code of 400 rejects although it brings a wallet. A 200 without a wallet
    // resolves, with or without a partial offer, but must not touch the balance of 100 or the
    // status.
    const std::vector<std::pair<FakeHttp::Fate, std::string>> cases = {
        {FakeHttp::ScriptResult(R"({"code": 400, "wallet": {"pyxaCredits": 7}})"), "OK"},
        {FakeHttp::ScriptResult(R"({"code": 200})"), "(not rejected)"},
        {FakeHttp::ScriptResult(R"({"code": 200, "offer": {"id": "moss_garden", "completed": true}})"),
         "(not rejected)"},
        {FakeHttp::Refuse(), "NoInternet"},
    };
    for (const auto& [fate, message] : cases) {
        http->script = FakeHttp::When("ClaimOfferReward", fate);
        EXPECT_EQ(Rejection(Wall()->ClaimOfferReward(offer->config)), message);
        EXPECT_EQ(Balance(), 100);
        EXPECT_EQ(Wall()->GetStatus(*offer), Available);
    }
}

} // namespace
