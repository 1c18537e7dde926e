/*
 * Covers the asynchronous button, downloaded image, hyperlink, loop animation, loading screen and
 * click reminder, together with the formatting helpers. Widget tests place JSON on a canvas, then
 * tap it, step frames or settle promises they hold themselves, which lets them choose the order of
 * events. Several stop game time first to tell real-time animation from game-time animation. The
 * helpers are mostly checked with tables of values at the edges between units, and the last test
 * ties a label's text to a number.
 */
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Core/Numbers/BigNumber.h"
#include "QuenvarFramework.Utils/Animations/LoadingScreen.h"
#include "QuenvarFramework.Utils/UIExtentions.h"
#include "QuenvarFramework.Utils/Widgets/AsyncButton.h"
#include "QuenvarFramework.Utils/Widgets/DownloadabeRawImage.h"
#include "QuenvarFramework.Utils/Widgets/HyperLink.h"
#include "engine/assets/Resources.h"
#include "engine/base/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/windows/WindowsTest.h"

#include <gmock/gmock.h>

namespace QuenvarFramework {
namespace {

using namespace UIExtentions;
using testing::ElementsAre;
using testing::HasSubstr;

class Widgets : public Support::WindowsTest {
protected:
    /// Puts the object on a canvas of its own.
    Ref<SceneObject> Place(const std::string& object) {
        // A number per call keeps screens apart, as some tests place several objects in one run.
        const std::string name = "Screen" + std::to_string(screens_++);
        WriteAsset(name + ".json", R"({"base": "Ui/RootCanvas", "children": [)" + object + "]}");
        // Index 1 is the placed object, because the base canvas already brings a child of its own.
        return Instantiate(Resources::Load<SceneObject>(name))->Child(1);
    }

private:
    int screens_ = 0;
};

TEST_F(Widgets, AnAsyncButtonRunsOneActionAtATimeAndAlwaysComesBack) {
    // The click bounce is taken out because it would change the scale as well. The loop's curve is
    // flat at 1.2, so a scale of 1.2 means the loop is running and 1 means it is not.
    const Ref<SceneObject> object = Place(R"({"base": "Ui/AsyncButton", "components": {
        "ButtonClickBounce": null, "CustomLoopAnimation": {"curve": {"keys": [[0, 1.2], [1, 1.2]]}}}})");
    const Ref<AsyncButton> button = object->GetComponent<AsyncButton>();
    const auto isLoading = [&] { return ui.IsVisible("Spinner") && !object->Find("Label")->IsActive(); };
    // No action has been given yet, so this tap must not start the loading state.
    ui.Tap(object);
    EXPECT_FALSE(isLoading());

    // Kept outside the callback so that the test can settle the promise of the latest call.
    Promise<> action;
    int calls = 0;
    button->Init([&]() -> IPromise<> {
        // The first call throws before there is a promise; the button has to log that and become
        // usable again.
        if (++calls == 1)
            throw Error("No action");
        return action = Promise<>::Create();
    });
    ui.Tap(object);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("No action")));
    EXPECT_FALSE(isLoading());

    ui.Tap(object);
    EXPECT_TRUE(isLoading());
    EXPECT_EQ(object->LocalScale(), Vector3::One());
    // Neither inactivity nor the tap after it may start a second action while the first promise is
    // pending.
    object->SetActive(false);
    object->SetActive(true);
    ui.Tap(object);
    EXPECT_EQ(calls, 2) << "switching the button off and on does not end its action";

    action.Reject(MakeError("Refused"));
    // A rejected action frees the button just as a resolved one does, so this tap makes the third
    // call and puts a new promise into action.
    ui.Tap(object);
    EXPECT_EQ(calls, 3);
    action.Resolve();
    Step();
    EXPECT_FALSE(isLoading());
    EXPECT_FLOAT_EQ(object->LocalScale().x, 1.2F);

    ui.Tap(object);
    // The button goes away while its fourth action is pending; resolving that promise afterwards
    // must not touch the destroyed object.
    object->Destroy();
    Step();
    action.Resolve();
}

TEST_F(Widgets, ADownloadedImageShowsOnlyTheTextureOfItsLatestSetUp) {
    using Download = Promise<std::shared_ptr<Texture>>;
    const Ref<SceneObject> object = Place(R"({"base": "Ui/DownloadedImage"})");
    const auto picture = object->GetComponent<DownloadabeRawImage>();
    const Ref<SceneObject> spinner = object->Find("Spinner");
    // A disabled image counts as showing nothing, whatever texture it still holds.
    const auto shown = [&] { return picture->GetImage()->IsEnabled() ? picture->GetImage()->GetTexture() : nullptr; };
    const auto stale = Resources::Load<Texture>("Sprites/Icons/Gift");
    const auto wanted = Resources::Load<Texture>("Sprites/Icons/Crown");

    const Download first = Download::Create();
    const Download second = Download::Create();
    picture->SetUp(first);
    picture->SetUp(second);
    // The second SetUp has replaced this download, so its late result must be ignored.
    first.Resolve(stale);
    EXPECT_EQ(shown(), nullptr);
    // With game time stopped, the spinner can turn only by real time.
    Time::SetScale(0);
    Step(15);
    EXPECT_NEAR(spinner->Up().x, -1, 0.01) << "a quarter turn in a quarter of a real second";
    second.Resolve(wanted);
    EXPECT_EQ(shown(), wanted);
    EXPECT_FALSE(spinner->IsActive());

    const Download third = Download::Create();
    picture->SetUp(third);
    // Null stands for no download: the fallback picture appears at once, the spinner stops, and
    // the third download's late result is ignored.
    picture->SetUp(nullptr);
    third.Resolve(stale);
    EXPECT_EQ(shown(), Resources::Load<Texture>("Sprites/Icons/Avatar"));
    EXPECT_FALSE(spinner->IsActive());
}

TEST_F(Widgets, AHyperLinkReportsTheLinkUnderThePointerAndOpensItIfAskedTo) {
    for (const std::string opens : {"false", "true"}) {
        const Ref<SceneObject> text = Place(R"({"name": "Widget", "components": {"RectTransform": {"size": [1000, 200]},
            "Label": {"text": "Some words <link=\"https://example.com/\">with a link</link> in between", "richText": true,
                      "catchesPointer": true}, "HyperLink": {"openLinkOnClick": )" +
                                            opens + "}}}");
        std::vector<std::string> clicked;
        text->GetComponent<HyperLink>()->OnLinkClicked().Subscribe(
            [&](const std::string& id) { clicked.push_back(id); });
        ui.Tap(text);
        // Of the two taps one lands outside the link, so a single report is expected.
        ui.TapAt(ui.CenterOf(text) + Vector2{-120, 0});
        EXPECT_THAT(clicked, ElementsAre("https://example.com/"));
        // The first round opens nothing, so the count on the shared device is 1 after the second
        // round alone.
        EXPECT_EQ(device->openedLinks.size(), opens == "true" ? 1U : 0U);
        text->Destroy();
    }
}

TEST_F(Widgets, ALoopRunsInRealTimeAndStartsOver) {
    const Ref<SceneObject> object =
        Place(R"({"name": "Widget", "components": {"CustomLoopAnimation": {"duration": 0.5}}})");
    Time::SetScale(0);
    Step(16);
    // The first frame shows the start, so 16 frames make 15 / 60 = 0.25 seconds, half of the
    // duration. After 16 more, 31 frames come to about 0.517, which is 0.017 into the next loop.
    EXPECT_NEAR(object->LocalScale().x, 0.5, 0.001);
    Step(16);
    EXPECT_LT(object->LocalScale().x, 0.05);
}

TEST_F(Widgets, TheLoadingBarEasesInGameTimeAndStartsEmptyEachTime) {
    const Ref<SceneObject> object = Instantiate(Resources::Load<SceneObject>("Ui/LoadingScreen"));
    const Ref<LoadingScreen> screen = object->GetComponent<LoadingScreen>();
    const Ref<Image> bar = object->Find("Bar/Fill")->GetComponent<Image>();
    screen->SetVersion("1.4.2");
    screen->Show();
    screen->SetLoadProgress(0.6F);
    Step();
    // One frame brings the bar to 0.05 and not to 0.6, since it eases towards the progress it was
    // given.
    EXPECT_NEAR(bar->FillAmount(), 0.05, 0.001);
    StepFor(1);
    EXPECT_TRUE(ui.Shows("1.4.2"));
    ui.Screenshot("LoadingScreen");

    screen->Hide();
    EXPECT_FALSE(ui.IsVisible("LoadingScreen"));
    screen->Show();
    Time::SetScale(0);
    Step(5);
    // The bar starts again from 0 after Show, and with game time stopped five frames do not move
    // it.
    EXPECT_EQ(bar->FillAmount(), 0);
}

TEST_F(Widgets, AReminderReturnsWhenItsTimeAfterTheLastClickIsUp) {
    // Each call places a new shop button under the same name, so what it shows depends on the
    // stored click and the clock.
    const auto reminds = [&] {
        Place(R"({"name": "Shop", "base": "Ui/Button", "children": [{"name": "Badge", "base": "Ui/Icon"}],
                  "components": {"ClickReminder": {"button": ".", "reminderIcon": "Badge", "durationHours": 2}}})");
        Step();
        return ui.IsVisible("Badge");
    };
    EXPECT_TRUE(reminds());
    ui.Tap("Shop");
    EXPECT_FALSE(ui.IsVisible("Badge"));

    Launch();
    Time::SimulateClock(Time::UtcNow() + Duration::FromMinutes(119));
    EXPECT_FALSE(reminds());
    Launch();
    // The clock moves on from its simulated time: 119 + 2 = 121 minutes since the click, just past
    // the two hours. At 119 the badge was still hidden.
    Time::SimulateClock(Time::UtcNow() + Duration::FromMinutes(2));
    EXPECT_TRUE(reminds());
    Launch();
    // A stored time that cannot be read counts as no click, so the reminder shows.
    Slot<Preferences>().SetString("Shop_reminder", "yesterday");
    EXPECT_TRUE(reminds());
}

TEST(Formatting, TimersAndMultipliers) {
    // Seconds are rounded to thousandths before being cut to whole ones: 59.9996 becomes 60 and
    // gives 01:00, while 59.9994 becomes 59.999 and gives 00:59. A negative time carries its sign
    // in both parts.
    const std::pair<double, const char*> timers[] = {{86400, "01d00h"},   {86399, "23:59:59"}, {3600, "01:00:00"},
                                                     {3599, "59:59"},     {0, "00:00"},        {8640000, "100d00h"},
                                                     {59.9996F, "01:00"}, {59.9994F, "00:59"}, {-65, "-01:-05"}};
    for (const auto& [seconds, text] : timers)
        EXPECT_EQ(ToTimerString(seconds), text);
    EXPECT_THROW(ToTimerString(NAN), Error);
    EXPECT_THROW(ToTimerString(INT64_MAX), Error);

    const std::pair<float, const char*> multipliers[] = {{0, ""}, {2, "x 2"}, {2.25F, "x 2.3"}, {-1.5F, "x -1.5"}};
    for (const auto& [multiplier, text] : multipliers)
        EXPECT_EQ(ToMultiplierString(multiplier), text);
}

TEST_F(Widgets, ADurationIsToldInItsLargestWholeUnit) {
    Boot();
    // Remainders are cut, not rounded: 47 hours is still 1 day, and 16'777'217 seconds, about
    // 194.2 days, gives 194.
    const std::pair<std::int64_t, const char*> cases[] = {
        {47 * 3600, "1 d"}, {3600, "1 h"}, {3599, "59 min"}, {59, "59 s"}, {16'777'217, "194 d"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ToDurationString(seconds, *Core()->Local()), text);
    EXPECT_EQ(ToTimeAgoString(Duration::FromDays(2), *Core()->Local()), "2 d ago");
}

TEST_F(Widgets, ALabelFollowsANumberWhileItLives) {
    StatefulEvent<BigNumber> gold(999);
    const Ref<Label> label = SceneObject::Create("Gold")->AddComponent<Label>();
    SubscribeToEvent(*label, gold);
    // Subscribing writes the current value at once, without waiting for a change.
    EXPECT_EQ(label->Text(), "999");
    gold.SetValue(1500);
    EXPECT_EQ(label->Text(), "1,50K");
    label->Owner().Destroy();
    Step();
    // The number outlives its label, so this change must not reach the destroyed one.
    gold.SetValue(1);
}

} // namespace
} // namespace QuenvarFramework
