/*
 * Drives the rating prompt as a player would and checks what is answered, stored and opened. The
 * fixture boots the application with both windows registered, Ask opens a prompt and gathers its
 * answer in a list that outlives a relaunch, and ExpectThanksAlone checks that the thank-you
 * message is the one window left. Since the record lives in the preferences, the tests relaunch to
 * see what a later session makes of it.
 */
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Core/Contracts/IRateUsManager.h"
#include "QuenvarFramework.RateUsManager/RegisterTypes.h"
#include "engine/storage/Preferences.h"
#include "support/windows/WindowsTest.h"

#include <gmock/gmock.h>

namespace QuenvarFramework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RateUs : public Support::WindowsTest {
protected:
    RateUs() : WindowsTest({"RateUsWindow", "PopUpWindow"}) {
        RegisterRateUsTypes();
        AddModule("RateUsManager", "IRateUsManager", WriteConfig("RateUsConfig"));
    }

    void SetUp() override {
        WindowsTest::SetUp();
        Boot();
    }

    void Ask() {
        Module<IRateUsManager>()->TryToRateUs().Done([this](bool rated) { answers.push_back(rated); });
        Settle();
    }

    void ExpectThanksAlone() {
        Settle();
        EXPECT_EQ(Windows()->GetWindowStack().size(), 1U);
        EXPECT_EQ(ui.TextOf("PopUpWindow/Message"), "Thank you for your rating!");
    }

    std::string Stored() { return Slot<Preferences>().GetString("RateUsState"); }

    std::vector<bool> answers;
};

TEST_F(RateUs, ALowStarCountsForGoodAndOpensNothing) {
    EXPECT_EQ(Stored(), R"({"wasGameRated":false})");
    Ask();
    // Taken before the first tap, so that the second one lands on the same spot whatever the
    // window has become. Two taps still give one answer.
    const Vector2 point = ui.CenterOf(ui.Find("RateUsWindow/Star3"));
    ui.TapAt(point);
    ui.TapAt(point);
    ExpectThanksAlone();
    EXPECT_THAT(device->openedLinks, IsEmpty());

    // The new session finds the game already rated, so the prompt answers false without a window.
    Launch();
    Boot();
    Ask();
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_FALSE(Windows()->GetTopWindow());
}

TEST_F(RateUs, AHighStarOpensTheStoreAndAnswersEarlierPromptsToo) {
    Ask();
    ui.Tap("RateUsWindow/Later");
    Settle();
    Ask();
    ui.Back();
    Settle();
    Ask();
    // Neither Later nor Back settles a prompt. All three stay pending until the one tap on Star4
    // answers each of them with true.
    EXPECT_THAT(answers, IsEmpty());

    ui.Tap("RateUsWindow/Star4");
    ExpectThanksAlone();
    EXPECT_THAT(answers, ElementsAre(true, true, true));
    EXPECT_THAT(device->openedLinks, ElementsAre("https://play.google.com/store/apps/details?id=com.example.game"));
}

TEST_F(RateUs, OffAndroidAHighStarStillCounts) {
    device->platform = DevicePlatform::IPhone;
    Ask();
    ui.Tap("RateUsWindow/Star5");
    ExpectThanksAlone();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Platform not supported"));
    EXPECT_THAT(device->openedLinks, IsEmpty());
    EXPECT_EQ(Stored(), R"({"wasGameRated":true})");
}

TEST_F(RateUs, AnUnreadableRecordCountsAsANewOne) {
    // Stored before the relaunch, because the error is expected by the end of the boot.
    Slot<Preferences>().SetString("RateUsState", "{broken");
    Launch();
    Boot();
    EXPECT_EQ(log.TakeErrors().size(), 1U);
    Ask();
    ui.Tap("RateUsWindow/Star1");
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(RateUs, EveryTextFitsInEveryLanguage) {
    Ask();
    for (const SystemLanguage language : Core()->Local()->GetAvailableLanguages()) {
        Core()->Local()->SetLanguage(language);
        ui.Screenshot("RateUs-" + EnumName(language));
    }
}

} // namespace
} // namespace QuenvarFramework
