/*
 * Tests the shared interface pieces on a screen assembled from their templates: localized text,
 * toggles and buttons. The fixture writes the screen as a JSON asset, loads it and puts it up
 * without starting the application, so a test that needs the localization has to call Boot itself.
 * Taps go through the interface driver, and what follows is read from the scene or from what the
 * handlers noted.
 */
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Utils/Widgets/SimpleToggle.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "support/windows/WindowsTest.h"

namespace QuenvarFramework {
namespace {

// Stands for a component whose methods a template binds by name, which is why both are described
// to the type builder.
struct Lamp : Component {
    static void Describe(TypeBuilder<Lamp>& type) {
        type.Base<Component>().Method("Switch", &Lamp::Switch).Method("Dim", &Lamp::Dim);
    }

    void Switch(bool on) { heard += on ? "on " : "off "; }
    void Dim(int level) { heard += std::to_string(level) + " "; }

    std::string heard;
};

/// A screen of the kit's pieces, which is up before the application.
class Kit : public Support::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        WriteAsset("Screen.json", R"({"base": "Ui/RootCanvas", "children": [{"base": "Ui/Panel",
          "components": {"RectTransform": {"size": [1000, 1500]}}, "children": [
          {"name": "Ribbon/Title", "components": {"LocalizedText": {"key": "#language_title"}}},
          {"name": "Pieces", "components": {"RectTransform": {"anchor": "Stretch"},
                                            "ColumnLayout": {"spacing": 24, "align": "Center"}}, "children": [
            {"base": "Ui/ButtonOrange", "children": [{"name": "Label", "components": {"Label": {"text": "Spin"}}}]},
            {"base": "Ui/Toggle"}, {"base": "Ui/Checkbox"}, {"base": "Ui/RoundButton"},
            {"base": "Ui/Tab", "children": [{"name": "Selected", "active": true},
                                            {"name": "Selected/Label", "components": {"Label": {"text": "Quests"}}}]},
            {"base": "Ui/Bar", "children": [{"name": "Fill", "components": {"Image": {"fillAmount": 0.6}}},
                                            {"name": "Label", "components": {"Label": {"text": "3/5"}}}]},
            {"base": "Ui/Counter", "children": [{"name": "Label", "components": {"Label": {"text": "1250"}}}]},
            {"base": "Ui/Card", "children": [{"base": "Ui/Slot"}]}]}]}]})");
        // The asset has to be written before this load. The step lets the new objects settle
        // before a test looks for them.
        screen = Instantiate(Resources::Load<SceneObject>("Screen"));
        Step();
    }

    Ref<SceneObject> screen;
};

TEST_F(Kit, ALocalizedTextWaitsForTheApplicationAndFollowsTheLanguageWhileItLives) {
    Boot();
    EXPECT_EQ(ui.TextOf("Title"), "Language");
    Core()->Local()->SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(ui.TextOf("Title"), "Язык");
    ui.Screenshot("Kit");

    // The text is gone before the language changes again, so the last call runs the change with no
    // text left to follow it.
    screen->Destroy();
    Step();
    Core()->Local()->SetLanguage(SystemLanguage::German);
}

TEST_F(Kit, AToggleTellsOfATapBeforeItShowsItAndNeverOfASetValue) {
    const Ref<SimpleToggle> toggle = ui.Find("Toggle")->GetComponent<SimpleToggle>();
    int raised = 0;
    toggle->OnValueChanged().Subscribe([&](bool isOn) {
        ++raised;
        // The handler hears the new state while the picture still shows the old one, so On is not
        // visible yet.
        EXPECT_TRUE(isOn);
        EXPECT_FALSE(ui.IsVisible("Toggle/On"));
    });
    ui.Tap("Toggle");
    EXPECT_TRUE(ui.IsVisible("Toggle/On"));
    // A value set from code changes the picture but raises nothing, so the count stays at 1.
    toggle->SetValue(false);
    EXPECT_TRUE(ui.IsVisible("Toggle/Off"));
    EXPECT_EQ(raised, 1);
}

TEST_F(Kit, AToggleGivesItsNewStateToTheMethodsThatItsTemplateBinds) {
    // The template names Lamp as a component, so the type is registered before anything is loaded.
    TypeRegistry::Add<Lamp>("Tests");
    const auto load = [&](const std::string& name, const std::string& bindings) {
        WriteAsset(name + ".json", R"({"base": "Ui/Toggle", "components": {"Lamp": {},
            "SimpleToggle": {"onValueChanged": )" +
                                       bindings + "}}}");
        return Resources::Load<SceneObject>(name);
    };
    // Switch receives the toggle's new state, while Dim gets its fixed argument. Two toggles
    // therefore give "on 3 off 3 ".
    const Ref<SceneObject> toggle = Instantiate(load("Bound", R"(["Switch", {"method": "Dim", "argument": 3}])"));
    toggle->GetComponent<SimpleToggle>()->Toggle();
    toggle->GetComponent<SimpleToggle>()->Toggle();
    EXPECT_EQ(toggle->GetComponent<Lamp>()->heard, "on 3 off 3 ");

    // Without an argument Dim would be given the bool, which its int does not take. The whole
    // template then fails to load, with one error.
    EXPECT_FALSE(load("Unfit", R"("Dim")"));
    EXPECT_EQ(log.TakeErrors().size(), 1U);
}

TEST_F(Kit, AButtonBouncesBackEvenIfItsClickHidesOrDestroysIt) {
    Boot();
    const Ref<SceneObject> object = ui.Find("ButtonOrange");
    const Ref<Button> button = object->GetComponent<Button>();
    // Measured while the button is at rest, and used again for the later tap.
    const Vector2 point = ui.CenterOf(object);
    button->SetInteractable(false);
    ui.TapAt(point);
    EXPECT_EQ(object->LocalScale(), Vector3::One());

    button->SetInteractable(true);
    button->onClick.Subscribe([&] { object->SetActive(false); });
    ui.TapAt(point);
    // The press has shrunk the button, and its own handler has hidden it. The scale must still
    // return to one, or the button would come back small when shown again.
    EXPECT_LT(object->LocalScale().x, 1);
    StepFor(0.3);
    EXPECT_EQ(object->LocalScale(), Vector3::One());

    // The first handler stays subscribed, so the next click both hides and destroys the button. It
    // has to be active again to take that tap.
    object->SetActive(true);
    button->onClick.Subscribe([&] { object->Destroy(); });
    ui.Tap(object);
    StepFor(0.3);
    EXPECT_FALSE(object);
}

} // namespace
} // namespace QuenvarFramework
