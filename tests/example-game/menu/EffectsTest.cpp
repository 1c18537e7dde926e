/*
 * Checks the game's small visual components one at a time, without a level or menu. The fixture
 * registers the game's types first, since the templates name them; Show then wraps a JSON template
 * in a canvas and returns the live object. Many checks step time to just before and just after a
 * change is due, so the step lengths and the delays in the components belong together.
 */
#include "Effects/SmoothVisible.h"
#include "RegisterTypes.h"
#include "engine/assets/Resources.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Body2D.h"
#include "engine/ui/Button.h"
#include "support/engine/EngineTest.h"
#include "support/ui/UiDriver.h"

namespace {
using namespace ExampleGame;

class GameEffects : public Support::EngineTest {
protected:
    GameEffects() : EngineTest({"example-game/Resources", "src/VantrelSDK/Resources"}) { RegisterGameTypes(); }

    /// An object of this template on a canvas.
    Ref<SceneObject> Show(const std::string& json) {
        WriteAsset("Stage.json", R"({"components": {"RectTransform": {}, "Canvas": {}}, "children": [)" + json + "]}");
        return Instantiate(Resources::Load<SceneObject>("Stage"))->Child(0);
    }

    Support::UiDriver ui{[this] { Step(); }};
};

TEST_F(GameEffects, ABurstThrowsItsChildrenInTurnAndGoes) {
    const Ref<SceneObject> burst = Show(R"({"name": "Burst", "rotation": [0, 0, -45],
        "components": {"RectTransform": {}, "ElementalAnimator": {"force": 100000}},
        "children": [{"name": "A", "base": "Effects/Coin"}, {"name": "B", "base": "Effects/Coin"}]})");
    StepFor(0.08);
    EXPECT_FALSE(ui.IsVisible("A"));
    StepFor(0.1);
    EXPECT_TRUE(ui.IsVisible("A"));
    EXPECT_FALSE(ui.IsVisible("B"));
    ui.WaitFor("B", 0.1);

    // 100000 for one step of 0.02 s, at 45 degrees, is 1414 each way; the force varies by 20 %, the side by 10 % more.
    const Vector2 velocity = burst->Child(1)->GetComponent<Body2D>()->Velocity();
    EXPECT_NEAR(velocity.y, 1414, 330);
    EXPECT_NEAR(velocity.x / velocity.y, 1, 0.14);

    // Some 9.7 seconds have passed at the first check and 10.1 at the second, so the burst lives
    // about ten seconds.
    StepFor(9.5);
    EXPECT_TRUE(burst);
    StepFor(0.4);
    EXPECT_FALSE(burst);
}

TEST_F(GameEffects, ALabelWaitsFadesAndGoes) {
    const Ref<SceneObject> text = Show(R"({"name": "Text", "components": {"RectTransform": {}, "Label": {},
        "ImgAlphaAndDestroy": {"AnimationSpeed": 2}}})");
    // The label waits one second, then loses 2 of alpha a second: at 1.25 s it has 1 - 0.25 * 2 =
    // 0.5, and by 1.6 s it is gone.
    StepFor(0.95);
    EXPECT_EQ(text->GetComponent<Label>()->GetColor().a, 1);
    StepFor(0.3);
    EXPECT_NEAR(text->GetComponent<Label>()->GetColor().a, 0.5, 0.07);
    StepFor(0.35);
    EXPECT_FALSE(text);
}

TEST_F(GameEffects, TheTimeToSelfDestructionCountsFromTheFirstActivation) {
    const Ref<SceneObject> object =
        Show(R"({"name": "Bomb", "active": false, "components": {"SelfDestroyByTime": {"time": 2}}})");
    // Three inactive seconds exceed the time of 2, yet the object must live on until 2 seconds
    // after it is activated.
    StepFor(3);
    object->SetActive(true);
    StepFor(1.9);
    EXPECT_TRUE(object);
    StepFor(0.2);
    EXPECT_FALSE(object);
}

TEST_F(GameEffects, APressedButtonShrinksAndGrowsBackEvenThroughAStall) {
    const Ref<SceneObject> button = Show(R"({"name": "Button", "scale": [2, 2, 3], "components": {"RectTransform": {},
        "Image": {}, "ScaleAnimator": {}, "ScaleAnimatorHelper": {}}})");
    Step();
    Slot<Input>().BeginTouch(ui.CenterOf(button));
    StepFor(0.5);
    EXPECT_NEAR(button->LocalScale().y, 1.7 - 0.035, 0.04);
    Slot<Input>().EndTouch({});
    // Long steps of 0.25 stand for a stall. The scale must settle near 2 instead of shooting far
    // past it, and z is left alone.
    StepFor(2, 0.25);
    EXPECT_NEAR(button->LocalScale().x, 2.04, 0.045);
    EXPECT_EQ(button->LocalScale().z, 3);
}

TEST_F(GameEffects, AFadeTakesOverFromOneThatGoesTheOtherWay) {
    const Ref<SceneObject> group = Show(R"({"name": "Group", "components": {"RectTransform": {}, "Button": {},
        "Image": {"color": "#FFFFFF00"}, "SmoothVisible": {"imgsparent": ["."], "textparent": ["Text"]}},
        "children": [{"name": "Text", "components": {"RectTransform": {}, "Label": {"color": "#FFFFFF00"}}}]})");
    const Ref<SmoothVisible> fade = group->GetComponent<SmoothVisible>();
    const auto alpha = [&] { return group->Child(0)->GetComponent<Label>()->GetColor().a; };
    EXPECT_EQ(alpha(), 1);

    fade->GoInvis(0);
    // Half is gone after 0.1 s, so a whole fade takes 0.2 s. The button is already off while the
    // fade out is still running.
    StepFor(0.1);
    EXPECT_EQ(alpha(), 0.5F);
    EXPECT_FALSE(group->GetComponent<Button>()->IsEnabled());
    fade->GoVisible(0);
    Step();
    EXPECT_TRUE(group->GetComponent<Button>()->IsEnabled());
    StepFor(1);
    EXPECT_EQ(alpha(), 1);

    // With a delay of 0.5 the fade runs from 0.5 to 0.7 s: untouched at 0.45, over at 0.8.
    fade->GoInvis(0.5F);
    StepFor(0.45);
    EXPECT_EQ(alpha(), 1);
    StepFor(0.35);
    EXPECT_EQ(alpha(), 0);
}

TEST_F(GameEffects, WithoutAnImageAGroupDoesNotFade) {
    const Ref<SceneObject> group = Show(R"({"name": "Group", "components": {"RectTransform": {}, "Label": {},
        "Button": {"enabled": false}, "SmoothVisible": {"textparent": ["."], "VisibleOnStart": false}}})");
    group->GetComponent<SmoothVisible>()->GoVisible(0);
    StepFor(1);
    // No image means no fade, so the label keeps alpha 0, but the button is still switched on.
    EXPECT_EQ(group->GetComponent<Label>()->GetColor().a, 0);
    EXPECT_TRUE(group->GetComponent<Button>()->IsEnabled());
}

TEST_F(GameEffects, AMeshIsTiltedOnceByWhereItStands) {
    WriteAsset("Prop.json", R"({"position": [10, 0, 20], "components": {"MeshRenderer": {}, "LookFromCenter": {}}})");
    const Ref<SceneObject> prop = Instantiate(Resources::Load<SceneObject>("Prop"));
    Step();
    // The tilt came from the position, 10 and 20 degrees; moving the object afterwards must not
    // change it.
    prop->SetPosition({});
    Step();
    EXPECT_LT(Angle(prop->Rotation(), Quaternion::Euler({10, 0, 20})), 0.1F);
}

} // namespace
