/*
 * Plays through the progress window as a player meets it, from the open button on a host's screen
 * to tabs, notifications, ads and offers. The fixture brings the SDK up with Start(), opens and
 * closes the window by tapping, and finds a row by its tab and index. Whatever the start itself
 * reads, such as an edited manifest or a scripted server answer, has to be set before it. Progress
 * is made through the Vantrel calls or by watching an ad, and is judged by the labels, buttons and
 * balance that follow. Screenshots are taken along the way of states that are better looked at
 * than compared.
 */
#include "QuenvarFramework.Core/Contracts/IOfferWall.h"
#include "QuenvarFramework.Core/Modules/Module.h"
#include "QuenvarFramework.ProgressTracker/UI/ProgressViews.h"
#include "QuenvarFramework.Utils/Lists/StarBar.h"
#include "VantrelSDK/Vantrel.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/base/File.h"
#include "engine/base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/ads/TestAds.h"
#include "support/engine/SourcePath.h"
#include "support/sdk/SdkTest.h"

#include <gmock/gmock.h>

namespace {

using namespace VantrelSDK;
using Support::FakeHttp;
using testing::ElementsAre;

/// An outside offer wall, as a host would bring it.
class OutsideWall final : public QuenvarFramework::Module, public IOfferWall {
public:
    static void Describe(TypeBuilder<OutsideWall>& type) { type.Base<Module>().Implements<IOfferWall>(); }

    Event<>& OnWallClosed() override { return unused_; }
    Event<>& OnWallOpened() override { return unused_; }
    // The assignment is also the answer: true, as if the wall had opened.
    bool Show() override { return shown = true; }
    const IStatefulEvent<bool>& IsOfferAvailable() const override { return available_; }

    bool shown = false;

private:
    Event<> unused_;
    StatefulEvent<bool> available_{true};
};

class ProgressWindowTest : public Support::SdkTest {
protected:
    /// With the open button on a screen of the host's, placed before the SDK is there.
    void Start() {
        // The button is there before StartSdk(), so it first has to do without a tracker and pick
        // one up once the start is done.
        WriteAsset("Host.json", R"({"base": "Ui/RootCanvas", "children": [
            {"name": "Background", "components": {"RectTransform": {"anchor": "Stretch"},
                                                  "Image": {"sprite": "Sprites/Background", "fit": "Cover"}}},
            {"base": "Widgets/OpenProgressButton"}]})");
        Instantiate(Resources::Load<SceneObject>("Host"));
        StartSdk();
    }

    void EditManifest(std::string_view from, std::string_view to) const {
        // Starts from the shipped manifest, so a test differs from it in the replaced text alone.
        // Call this before Start(), which reads the result.
        const std::string shipped = *ReadFile(Support::SourcePath("src/VantrelSDK/Resources/ModuleManifest.json"));
        WriteAsset("ModuleManifest.json", ReplaceAll(shipped, from, to));
    }

    void Open(const std::string& tab = "") {
        ui.Tap("OpenProgressButton");
        ui.WaitFor("ProgressTrackerWindow");
        StepFor(0.5);
        // Without a tab the window keeps the one it chose by itself, which some tests are after.
        if (!tab.empty())
            Choose(tab);
    }

    void Choose(const std::string& tab) {
        ui.Tap(tab + "Tab");
        StepFor(0.5);
    }

    void Close() {
        ui.Tap("ProgressTrackerWindow/Close");
        // Waits for the old window to go, or an Open() right after could find that one and carry
        // on with it.
        ui.WaitUntilGone("ProgressTrackerWindow");
    }

    void AwaitNotificationEnd() {
        // Waiting for the end alone could pass at once, before the notification has even come up.
        ui.WaitFor("NotificationWindow");
        ui.WaitUntilGone("NotificationWindow");
    }

    Ref<SceneObject> Part(const std::string& tab, int row, const std::string& path) const {
        // Waits for the page, so this can be called while the window is still loading. Rows count
        // from 0, and the row asked for has to exist.
        return ui.WaitFor("Pages/" + tab)->Find("Viewport/Content")->Child(row)->Find(path);
    }

    std::string Text(const std::string& tab, int row, const std::string& path) const {
        const Ref<Label> label = Part(tab, row, path)->GetComponentInChildren<Label>();
        // A label that is switched off reads as "(hidden)", which keeps it apart from one that is
        // shown but empty.
        return label && label->Owner().IsActive() ? label->Text() : "(hidden)";
    }

    bool Has(const std::string& tab, int row, const std::string& path) const {
        return Part(tab, row, path)->IsActive();
    }

    void Press(const std::string& tab, int row, const std::string& path) {
        ui.Tap(Part(tab, row, path));
        StepFor(0.3);
    }

    /// "**-" for two stars of three.
    std::string Stars(int row) const {
        std::string stars;
        for (const Ref<StarElement>& star : Part("Achievements", row, "Stars")->GetComponentsInChildren<StarElement>())
            stars += star->Owner().Find("Full")->IsActive() ? '*' : '-';
        return stars;
    }

    std::string Balance() const { return ui.TextOf("ProgressTrackerWindow/Balance"); }

    void PauseAndResume() {
        // Plays a trip to another app and back. The frames after it let the window take up what
        // resuming has set off.
        engine->SetPaused(true);
        engine->SetPaused(false);
        Step(3);
    }
};

TEST_F(ProgressWindowTest, ACompletedQuestIsAnnouncedAndClaimed) {
    Start();
    Vantrel::IncrementQuest("test_quest", 2);
    Step(30);
    EXPECT_FALSE(ui.IsVisible("Badge") || ui.IsVisible("NotificationWindow"));

    // 2 + 2 stops at the target of 3. Reaching it is what raises the badge and the notification;
    // the 2 of 3 before did not.
    Vantrel::IncrementQuest("test_quest", 2);
    Step(30);
    EXPECT_TRUE(ui.IsVisible("Badge"));
    EXPECT_EQ(ui.TextOf("NotificationWindow/Heading"), "Quest completed!");
    EXPECT_EQ(ui.TextOf("NotificationWindow/Name"), "Take 3 test steps");
    EXPECT_EQ(ui.TextOf("NotificationWindow/Reward"), "25");
    ui.Screenshot("progress-notification");

    // Besides taking the notification away, View leads straight to the tab with the finished
    // quest, so no tab is chosen here.
    ui.Tap("NotificationWindow/View");
    EXPECT_EQ(Text("Quests", 0, "Bar"), "3/3");
    EXPECT_FALSE(ui.IsVisible("NotificationWindow"));
    EXPECT_EQ(Balance(), "100");
    Press("Quests", 0, "Claim");
    EXPECT_EQ(Balance(), "125");
    EXPECT_TRUE(Has("Quests", 0, "Done"));
    EXPECT_FALSE(Has("Quests", 0, "Claim") || Has("Quests", 0, "WatchAd"));
    Close();
    // The reward has been collected and no other one waits, so the badge goes.
    EXPECT_FALSE(ui.IsVisible("Badge"));
}

TEST_F(ProgressWindowTest, ANotificationStaysItsFullTimeAndThenOpensNothing) {
    Start();
    Vantrel::IncrementAchievement("test_achievement", 2);
    ui.Tap("NotificationWindow/View");
    Close();

    // At its target already, and announced again while the first showing's wait still runs.
    Vantrel::IncrementAchievement("test_achievement", 1);
    // A showing lasts between 2.4 and 3.4 seconds. The wait left over from the first one must not
    // cut the second short, and the earlier tap on View must not open the window again when it
    // ends.
    StepFor(2.4);
    EXPECT_EQ(ui.TextOf("NotificationWindow/Heading"), "Achievement unlocked!");
    EXPECT_EQ(ui.TextOf("NotificationWindow/Name"), "Reach 2 test points");
    StepFor(1);
    EXPECT_FALSE(ui.IsVisible("NotificationWindow") || ui.IsVisible("ProgressTrackerWindow"));
}

TEST_F(ProgressWindowTest, AnAchievementGoesThroughItsSteps) {
    Start();
    Open();
    struct Stage {
        std::string progress, reward, stars, balanceAfter;
    };
    for (const Stage& stage :
         {Stage{"0/2", "10", "---", "110"}, {"2/5", "20", "*--", "130"}, {"5/10", "50", "**-", "180"}}) {
        EXPECT_EQ(Text("Achievements", 0, "Bar"), stage.progress);
        // The bar fills from where the step starts and not from 0: at 2/5 the step runs from 2 to
        // 5, so the bar is still empty.
        EXPECT_EQ(Part("Achievements", 0, "Bar/Fill")->GetComponent<Image>()->FillAmount(), 0);
        EXPECT_EQ(Text("Achievements", 0, "Reward"), stage.reward);
        EXPECT_EQ(Stars(0), stage.stars);
        EXPECT_FALSE(Has("Achievements", 0, "Claim"));
        // 50 is far beyond the final target of 10, yet progress stops at the target of the current
        // step. The next step appears with the claim, and the balance grows by 10, 20 and 50.
        Vantrel::IncrementAchievement("test_achievement", 50);
        Press("Achievements", 0, "Claim");
        EXPECT_EQ(Balance(), stage.balanceAfter);
    }
    EXPECT_EQ(Text("Achievements", 0, "Bar"), "10/10");
    EXPECT_EQ(Stars(0), "***");
    EXPECT_TRUE(Has("Achievements", 0, "Done"));
}

TEST_F(ProgressWindowTest, AnAdCompletesAQuestWhoseCooldownThenCountsDown) {
    Start();
    Open("Quests");
    Press("Quests", 2, "WatchAd");
    // An ad that is skipped earns nothing: the bar stays at 0/1, and the button has to work for
    // another try.
    Support::SkipRewardedAd(ui);
    Support::CloseInterstitial(ui);
    StepFor(1);
    EXPECT_EQ(Text("Quests", 2, "Bar"), "0/1");

    Press("Quests", 2, "WatchAd");
    Support::WatchRewardedAd(ui);
    Support::CloseInterstitial(ui);
    Press("Quests", 2, "Claim");
    EXPECT_EQ(Balance(), "115");
    EXPECT_FALSE(Has("Quests", 2, "WatchAd"));
    // The cooldown is an hour. Whether its first second has gone by now depends on the time
    // stepped since the claim, and below an hour the timer drops the hours.
    EXPECT_THAT(Text("Quests", 2, "Cooldown/Timer"), testing::AnyOf("01:00:00", "59:59"));

    int setUps = 0;
    // Counts how often the view is set up again. It has to bring its button back by its own
    // countdown, hence the 0 at the end.
    Part("Quests", 2, "Bar")->GetComponentInParent<QuestView>()->OnQuestSetup().Subscribe([&](const auto&) {
        ++setUps;
    });
    // Whole seconds leave out a fraction. One long step goes to 59 seconds left and 59 short ones
    // to 00:00; the fraction is why the cooldown takes another second to disappear.
    const auto secondsLeft = static_cast<double>(Vantrel::GetQuestCooldown("watch_ad").WholeSeconds());
    StepFor(secondsLeft - 59, secondsLeft - 59);
    EXPECT_EQ(Text("Quests", 2, "Cooldown/Timer"), "00:59");
    StepFor(59, 1);
    EXPECT_EQ(Text("Quests", 2, "Cooldown/Timer"), "00:00");
    StepFor(1, 1);
    EXPECT_FALSE(Has("Quests", 2, "Cooldown"));
    EXPECT_TRUE(Has("Quests", 2, "WatchAd"));
    EXPECT_EQ(setUps, 0);
}

TEST_F(ProgressWindowTest, AViewWithoutAQuestShowsNoAd) {
    Start();
    WriteAsset("Lone.json", R"({"base": "Ui/RootCanvas", "children": [{"name": "Lone", "base": "Views/QuestView"}]})");
    Instantiate(Resources::Load<Template>("Lone")->Root());
    // This view was never given a quest, so the tap has to be ignored.
    ui.Tap("Lone/WatchAd");
    StepFor(1);
    EXPECT_FALSE(ui.IsVisible("RewardedTestAd"));
}

TEST_F(ProgressWindowTest, OpensWhereARewardWaitsElseOnTheLastTab) {
    // Joins the names of all visible pages, so two pages shown at once fail the comparison as
    // well.
    const auto openedTab = [this] {
        Open();
        std::string shown;
        for (const char* tab : {"Achievements", "Quests", "Offers"})
            shown += ui.IsVisible(std::string("Pages/") + tab) ? tab : "";
        Close();
        return shown;
    };
    Start();
    EXPECT_EQ(openedTab(), "Achievements");
    // No reward waits yet, so Offers comes back on the next opening merely for being the last tab.
    Open("Offers");
    Close();
    EXPECT_EQ(openedTab(), "Offers");
    Vantrel::IncrementAchievement("test_achievement", 2);
    AwaitNotificationEnd();
    EXPECT_EQ(openedTab(), "Achievements");
    // The achievement's reward still waits. With both waiting the quests win, although
    // Achievements was the tab shown last.
    Vantrel::IncrementQuest("test_quest", 3);
    AwaitNotificationEnd();
    EXPECT_EQ(openedTab(), "Quests");

    Open("Offers");
    // Resuming makes the choice of tab again, and so leaves Offers for the waiting reward.
    PauseAndResume();
    EXPECT_TRUE(ui.IsVisible("Pages/Quests"));
}

TEST_F(ProgressWindowTest, AsksForTheBalanceAtMostEveryFiveSeconds) {
    Start();
    const int before = http->Count("GetWallet");
    // Refreshes are counted from the end of the start. Six seconds allow the first; 2 more are too
    // soon; 2 + 3 and the time spent opening take it past five seconds since that refresh.
    for (const auto& [wait, refreshes] : {std::pair{6, 1}, {2, 1}, {3, 2}}) {
        StepFor(wait, 0.5);
        Open();
        Close();
        EXPECT_EQ(http->Count("GetWallet") - before, refreshes);
    }
}

TEST_F(ProgressWindowTest, ReportsFailedClaimsOnceItHasBeenShown) {
    Start();
    // The quest is unfinished, so the claim is refused with 400. The caller hears of it, but no
    // pop-up comes while the player has never seen the window.
    EXPECT_EQ(Rejection(Vantrel::ClaimQuestReward("test_quest")), "400");
    Step(30);
    EXPECT_FALSE(ui.IsVisible("PopUpWindow"));

    Open();
    Close();
    // The window is closed again by now; having been open once is enough for the pop-up.
    Vantrel::ClaimQuestReward("test_quest");
    ui.WaitFor("PopUpWindow");
    EXPECT_TRUE(ui.Shows("Something went wrong. Please try again later."));
}

TEST_F(ProgressWindowTest, AnOfferIsAcceptedAndClaimed) {
    Start();
    Open("Offers");
    EXPECT_EQ(Text("Offers", 0, "Status"), "AVAILABLE");
    Press("Offers", 0, "Accept");
    EXPECT_THAT(device->openedLinks, ElementsAre("https://store.example.com/moss-garden"));
    EXPECT_EQ(Text("Offers", 0, "Status"), "IN PROGRESS");
    const std::string timer = Text("Offers", 0, "Timer");
    StepFor(30, 1);
    // After 30 seconds of the 24 hours the timer must have moved, yet still be within the first
    // minute.
    EXPECT_THAT(Text("Offers", 0, "Timer"), testing::AllOf(testing::StartsWith("23:59:"), testing::Ne(timer)));

    PauseAndResume(); // back from the other game
    // The window was not reopened: resuming is enough to bring the offer's new state into the row.
    EXPECT_EQ(Text("Offers", 0, "Status"), "COMPLETED");
    Press("Offers", 0, "Claim");
    EXPECT_EQ(Text("Offers", 0, "Status"), "REWARDED");
    EXPECT_TRUE(Has("Offers", 0, "Done"));
    EXPECT_EQ(Balance(), "220");

    // The slot leads to the store as well, not just the Accept button.
    Press("Offers", 1, "Slot");
    EXPECT_EQ(device->openedLinks.back(), "https://store.example.com/comet-courier");
}

TEST_F(ProgressWindowTest, OffersThatFailOrComeWithOddData) {
    // A null result is no list of offers, so the page keeps loading and does not pass for an empty
    // one. Set before Start() to catch the first request too.
    http->script = FakeHttp::When("GetOfferWalls", FakeHttp::ScriptResult("null"));
    Start();
    Open("Offers");
    EXPECT_TRUE(ui.IsVisible("Pages/Loading"));

    // Choosing the tab again asks once more. The rows hold markup and a large reward, texts too
    // long for their place, a completed offer without a reward, a start without an hoursLimit, and
    // two empty objects.
    http->script = FakeHttp::When("GetOfferWalls", FakeHttp::ScriptResult(R"({"offers": [
        {"config": {"title": "<b>Big</b> prize", "desc": "<i>now</i>", "id": "x", "reward": 125000}},
        {"config": {"title": "A title that is a great deal too long for its row", "hoursLimit": 2,
                    "desc": "A description that goes on and on, well past the two lines that a row has room for."},
         "data": {"startTimestamp": 1000}},
        {"config": {"title": "Unpaid", "id": "y"}, "data": {"completed": true}},
        {"config": {"title": "Endless"}, "data": {"startTimestamp": 1000}}, {}, {}]})"));
    Choose("Offers");
    EXPECT_FALSE(ui.IsVisible("Pages/Loading"));
    // Server texts are shown as they come, markup included; with rich text on, the tags would
    // vanish into formatting.
    for (const char* text : {"Title", "Description"})
        EXPECT_FALSE(Part("Offers", 0, text)->GetComponent<Label>()->IsRichText()) << text;
    EXPECT_EQ(Text("Offers", 0, "Description"), "<i>now</i>");
    // Two hours from a start at 1000 were over long ago. Row 3 has the same start but no limit, so
    // it has no time to show: its timer is empty, not hidden.
    EXPECT_EQ(Text("Offers", 1, "Status"), "EXPIRED");
    EXPECT_EQ(Text("Offers", 3, "Timer"), "");
    ui.Screenshot("progress-offers-odd");

    // The server knows neither offer. Only the failed accept is reported, and both buttons work again.
    Press("Offers", 2, "Claim");
    EXPECT_FALSE(ui.IsVisible("PopUpWindow"));
    Press("Offers", 0, "Accept");
    ui.Tap("PopUpWindow/Okay");
    EXPECT_EQ(Text("Offers", 2, "Claim"), "Claim");
    EXPECT_EQ(Text("Offers", 0, "Accept"), "Play");
}

TEST_F(ProgressWindowTest, AnOutsideWallHasItsButtonOnTheOffersTabOnly) {
    TypeRegistry::Add<OutsideWall>("Tests");
    EditManifest(R"("IOfferWall")", R"("IOfferWall", "implementationType": "OutsideWall")");
    Start();
    Open();
    // The window opens on Achievements here, where the wall's button has no place.
    EXPECT_FALSE(ui.IsVisible("MoreOffers"));
    Choose("Offers");
    ui.Screenshot("progress-outside-wall");
    ui.Tap("MoreOffers");
    EXPECT_TRUE(Module<OutsideWall>()->shown);
}

TEST_F(ProgressWindowTest, WithoutItsModuleThereIsNoOffersTab) {
    EditManifest(R"("VantrelOfferWall")", R"("")");
    Start();
    Open();
    EXPECT_FALSE(ui.IsVisible("OffersTab"));
    ui.Screenshot("progress-two-tabs");
}

TEST_F(ProgressWindowTest, WithoutATrackerTheOpenButtonHides) {
    EditManifest(R"("ProgressTracker")", R"("")");
    Start();
    EXPECT_FALSE(ui.IsVisible("OpenProgressButton"));
    // Each() also passes for an empty list. The point is that no other kind of error turns up.
    EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("Cannot get module")));
}

TEST_F(ProgressWindowTest, OpenedDuringTheStartUpItFillsWhenThatEnds) {
    // Holds up the start for three seconds, so the window opens in the middle of it.
    http->script = FakeHttp::When("GetVersion", FakeHttp::Delay(3));
    GiveConsent();
    Vantrel::Init();
    StepFor(1);
    Vantrel::OpenInterface();
    ui.WaitFor("Pages/Loading");
    // This check has to come first: Text() waits for the page, and by then the start is over.
    EXPECT_FALSE(Vantrel::Initialized());
    EXPECT_EQ(Text("Achievements", 0, "Bar"), "0/2");
}

TEST_F(ProgressWindowTest, OfflineItOffersToReconnectOrToClose) {
    Start();
    backend.Stop();
    // Goes past the five seconds during which the balance is not asked for again, so opening the
    // window runs into the missing connection.
    StepFor(6, 1);
    Open();
    ui.Screenshot("progress-offline");
    ui.Tap("Offline/Close");
    ui.WaitUntilGone("ProgressTrackerWindow");

    backend.Start();
    Open();
    // The backend is running again, yet the panel stays up until the player asks to reconnect.
    ui.Tap("Offline/Reconnect");
    ui.WaitUntilGone("Offline");
    Choose("Quests");
    EXPECT_EQ(Text("Quests", 0, "Bar"), "0/3");
}

TEST_F(ProgressWindowTest, LooksRightInEveryLanguage) {
    Start();
    // Puts the rows into different states, with waiting rewards, a cooldown and offers both
    // accepted and claimed, so that one round of pictures per language shows them all.
    Vantrel::IncrementAchievement("test_achievement", 2);
    Vantrel::IncrementAchievement("level_achievement", 3);
    Vantrel::IncrementQuest("test_quest", 3);
    Vantrel::IncrementQuest("grab_reward", 1);
    Vantrel::IncrementQuest("watch_ad", 1);
    ASSERT_TRUE(Resolves(Vantrel::ClaimQuestReward("watch_ad")));
    AwaitNotificationEnd();
    Open("Offers");
    Press("Offers", 1, "Accept");
    Press("Offers", 2, "Accept");
    StepFor(12, 1);
    Choose("Offers");
    Press("Offers", 2, "Claim");

    for (const SystemLanguage language : Vantrel::GetAvailableLanguages()) {
        // The language changes while the window is open, so the texts already on show have to
        // follow.
        Vantrel::SetLanguage(language);
        for (const std::string tab : {"Achievements", "Quests", "Offers"}) {
            Choose(tab);
            ui.Screenshot("progress-" + EnumName(language) + "-" + tab);
        }
        // The achievement is at its target already and is announced again with another increment,
        // which gives a notification in each language. It has to be gone before the next language
        // begins.
        Vantrel::IncrementAchievement("test_achievement", 1);
        StepFor(0.5);
        ui.Screenshot("progress-" + EnumName(language) + "-Notification");
        AwaitNotificationEnd();
    }
}

} // namespace
