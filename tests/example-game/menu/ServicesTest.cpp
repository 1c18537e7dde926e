/*
 * Checks the game's services from outside: which sounds are audible, which switches are stored and
 * shown, which language is chosen and which events reach analytics. Sound is read from the mixer's
 * playing voices, and switches from both the save and the panels. For analytics, a fake takes the
 * platform's place before the game starts; it holds back its answer to the availability check, so
 * the test decides when reporting may begin.
 */
#include "support/game/GameTest.h"

#include "Services/FireBase.h"
#include "Services/Localizator.h"
#include "Services/SuperSoundSystem.h"
#include "engine/assets/Resources.h"
#include "engine/base/Format.h"

#include <gmock/gmock.h>

namespace {
using namespace ExampleGame;
using Platform::AnalyticsStatus;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what it is told, and answers when the test says so.
class FakeAnalytics final : public Platform::GameAnalytics {
public:
    // Keeps the callback instead of calling it, so a test can answer late, and even twice with
    // different results.
    void CheckPrerequisites(Action<AnalyticsStatus> onAnswer) override { answer = std::move(onAnswer); }
    void SetCollectionEnabled(bool enabled) override { calls.push_back(Format("collect {0}", enabled)); }
    void SetUserId(std::string id) override { calls.push_back("user " + id); }
    void SetUserProperty(std::string name, std::string value) override { calls.push_back(name + "=" + value); }

    void LogEvent(std::string_view name, const Platform::EventParameters& parameters) override {
        // The event's name starts the entry and the parameters are appended to it in place, giving
        // for example "hit level=5". The reference stays valid because nothing else is added to
        // the list meanwhile.
        std::string& call = calls.emplace_back(name);
        for (const Platform::EventParameter& each : parameters)
            std::visit([&](const auto& value) { call += Format(" {0}={1}", each.name, value); }, each.value);
    }

    Action<AnalyticsStatus> answer;
    std::vector<std::string> calls;
};

class GameServices : public Support::GameTest {
protected:
    /// The volumes at which that clip is playing.
    static std::vector<float> Heard(const std::string& sound) {
        std::vector<float> volumes;
        for (const AudioMixer::Voice& voice : Slot<AudioMixer>().Playing()) {
            // A voice can be playing at volume 0; that counts as silence here.
            if (voice.clip == Resources::Load<AudioClip>("Sounds/" + sound) && voice.volume > 0)
                volumes.push_back(voice.volume);
        }
        return volumes;
    }
};

TEST_F(GameServices, TheMusicSwitchSilencesMusicAndEffects) {
    // The switch is stored as 2 for off and 1 for on, so a missing value is neither.
    Save().SetInt("MusicOn", 2);
    StartGame();
    ui.Tap("Menu/Settings");
    EXPECT_THAT(Heard("Music"), IsEmpty());
    EXPECT_THAT(Heard("Click"), IsEmpty());
    ui.WaitFor("Music/Off");

    ui.Tap("SettingsMenuPopup/Music");
    EXPECT_EQ(Save().GetInt("MusicOn"), 1);
    EXPECT_FALSE(ui.IsVisible("Music/Off"));
    // A long stretch in coarse steps, after which the music must still be playing.
    StepFor(60, 0.25);
    ui.Tap("SettingsMenuPopup/Close");
    EXPECT_THAT(Heard("Click"), ElementsAre(0.4F));
    EXPECT_THAT(Heard("Music"), ElementsAre(1)) << "It loops, and an effect leaves its volume alone";
}

TEST_F(GameServices, BothPanelsShowTheStoredSwitches) {
    StartGame();
    // Shown once before the switches change, so that its second showing has to read the stored
    // values again instead of keeping its old look.
    Popups().OpenWindow(GameScreen::PauseMenu);
    ui.Tap("PauseMenuPopup/Resume");
    ui.Tap("Menu/Settings");
    ui.Tap("SettingsMenuPopup/Vibr");
    ui.Tap("SettingsMenuPopup/Message");
    ui.Tap("SettingsMenuPopup/Message");
    // One tap turns vibration off, two taps bring messages back to on. The default of -1 tells a
    // stored 0 from a value that was never saved.
    EXPECT_EQ(Save().GetInt("VibrOn", -1), 0);
    EXPECT_EQ(Save().GetInt("MessageOn", -1), 1);

    Popups().HideAllWindows();
    Popups().OpenWindow(GameScreen::PauseMenu);
    ui.WaitFor("PauseMenuPopup/Vibr/Off");
    EXPECT_TRUE(ui.IsVisible("PauseMenuPopup/Message/On"));
}

TEST_F(GameServices, TheDeviceChoosesTheLanguage) {
    for (const auto& [language, play] :
         {std::pair{SystemLanguage::German, "Spielen"}, {SystemLanguage::Thai, "Play"}}) {
        // A fresh launch for each language, with the device's language set before the game starts
        // and chooses its texts. Thai ends up with the English text.
        Launch();
        device->language = language;
        StartGame();
        EXPECT_EQ(ui.TextOf("Play"), play);
    }

    const Ref<Localizator> texts = Localizator::Instance();
    // Also the first index past the end, used below as an invalid one.
    const int count = static_cast<int>(texts->CurrentLanguage().Text.size());
    // Texts are looked up by index, so a language with fewer entries would lack some that the
    // others have.
    for (const auto& language : Resources::LoadAll<LocalizatorLanguageConf>("Languages"))
        EXPECT_THAT(language->Text, testing::SizeIs(count));
    EXPECT_EQ(texts->GetLocalizedText(count), "NoLang");
    EXPECT_EQ(texts->GetLocalizedText(-1), "NoLang");
    // An invalid index puts a marker on the label. The next call passes the button instead of its
    // label and must only log an error.
    texts->GetLocalizedTextAndSetFont(count, *ui.Find("Play/Label"));
    EXPECT_EQ(ui.TextOf("Play"), "NoL");
    texts->GetLocalizedTextAndSetFont(0, *ui.Find("Play"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("No Text "));
}

TEST(GameLanguage, RichAndPlainLabelsTakeTheirOwnFonts) {
    // Declared before the engine and so destroyed after it, which keeps the fonts alive for as
    // long as the label exists.
    LocalizatorLanguageConf language;
    language.TMProFont = std::make_shared<Font>();
    language.Font = std::make_shared<Font>();
    const Runtime engine;
    const Ref<Label> label = SceneObject::Create("Text")->AddComponent<Label>();
    // Bold is set first to show that styling clears it.
    label->SetBold(true);
    language.Style(*label);
    EXPECT_EQ(label->GetFont(), language.Font);
    EXPECT_FALSE(label->IsBold());
    label->SetRichText(true);
    language.Style(*label);
    EXPECT_EQ(label->GetFont(), language.TMProFont);
}

TEST_F(GameServices, ReportsAreSentOnlyOnceTheServiceIsAvailable) {
    FakeAnalytics& analytics = Provide<Platform::GameAnalytics, FakeAnalytics>();
    StartGame();
    // Reported before any answer, and the next one after a refusal. Both are dropped rather than
    // queued, as neither turns up once the service is available.
    FireBase::Instance()->WinLevel(1, 1);
    analytics.answer(AnalyticsStatus::UnavailableNoStorage);
    FireBase::Instance()->WinLevel(2, 2);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Could not resolve all Firebase dependencies: UnavailableNoStorage"));
    EXPECT_THAT(analytics.calls, IsEmpty());

    analytics.answer(AnalyticsStatus::Available);
    // Taking the list out empties it, so the next expectation sees only later calls. The long
    // accuracy is 3.14 held as a float and printed as a double.
    EXPECT_THAT(std::exchange(analytics.calls, {}),
                ElementsAre("collect True", "signed_up_with=Google", "user Pelmora_User_test-device",
                            "level_reached level=5 character=duckling hit_accuracy=3.140000104904175"));

    FireBase::Instance()->WinLevel(3, 7);
    FireBase::Instance()->LoseLevel(4, 0);
    FireBase::Instance()->InterestialAdRequest();
    // Each of the two taps is reported as two events, which makes four entries in the list below.
    ui.Tap("LifesShop");
    ui.Tap("LifesPopup/Watch");
    EXPECT_THAT(analytics.calls,
                ElementsAre("WinLevel Level3=TotalCount: 7", "LoseLevel Level4=TotalCount: 0",
                            "InterestialAdRequest RequestAd=Requested", "content_selected Menu=LifesShop",
                            "MENUS OpenMenu=LifesShop", "item_selected ClickOn=Watch", "CLICKS ClickOn=Watch"));
}

} // namespace
