/*
 * Exercises effects, pop-up texts, animator control, value maps, physics buttons and vibration
 * against a test scene and a fake device. Make turns a JSON string into an asset, instantiates it
 * and returns the component under test; MakeEffect and MakePopText build on it with fixed settings
 * from which the expected numbers follow. Tests then move time with Step or StepFor, or feed it by
 * hand through Process and Evaluate. Where an event manager is needed, HostEvents has to be added
 * before Boot.
 */
#include "QuenvarFramework.Core/Contracts/IEventManager.h"
#include "QuenvarFramework.Core/Modules/Module.h"
#include "QuenvarFramework.Utils/Scene/Effect.h"
#include "QuenvarFramework.Utils/Scene/FloatMap.h"
#include "QuenvarFramework.Utils/Scene/ManualAnimator.h"
#include "QuenvarFramework.Utils/Scene/Physics2DButton.h"
#include "QuenvarFramework.Utils/Scene/PopText.h"
#include "QuenvarFramework.Utils/Scene/Vibration.h"
#include "engine/assets/Resources.h"
#include "engine/base/Time.h"
#include "engine/reflection/Json.h"
#include "support/windows/WindowsTest.h"

#include <gmock/gmock.h>

namespace QuenvarFramework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Stands in for the event manager and records each registration, so a test can count them and send
// pointer events to the registered click itself.
struct HostEvents : Module, IEventManager {
    static void Describe(TypeBuilder<HostEvents>& type) { type.Base<Module>().Implements<IEventManager>(); }

    bool IsPointerHandledByUI() const override { return false; }
    bool IsPhysics2DClicked() const override { return false; }
    void Register(const Ref<IPhysics2DClick>& click) override { registered.push_back(click); }

    std::vector<Ref<IPhysics2DClick>> registered;
};

struct Listener : Object {
    void Hear() { ++calls; }

    int calls = 0;
};

class SceneHelpers : public Support::WindowsTest {
protected:
    SceneHelpers() { TypeRegistry::Add<HostEvents>("Host"); }

    template <class T>
    Ref<T> Make(const std::string& json) {
        // The counter gives each asset its own name, so a test can make several objects without
        // overwriting an earlier one.
        const std::string name = "Made" + std::to_string(++made_);
        WriteAsset(name + ".json", json);
        return Instantiate(Resources::Load<SceneObject>(name))->template GetComponentInChildren<T>();
    }

    Ref<Effect> MakeEffect() {
        // Burst has to be written first, because the effect made below refers to it as its fx. Its
        // duration of 1 is what decides when an instance is free again.
        WriteAsset("Burst.json", R"({"components": {"ParticleSystem": {
            "sprite": "Sprites/Sparkle", "duration": 1, "count": 40, "speed": [2, 7], "size": [0.3, 0.8], "drag": 2,
            "gravity": [0, -3, 0], "colors": ["#FFE566", "#FF93CE", "#62CCFF"],
            "sizeOverLife": {"keys": [[0, 0.3], [0.2, 1], [1, 0]]}}}})");
        return Make<Effect>(R"({"position": [9, 0, 0], "components": {"Effect": {"fx": "@Burst"}}})");
    }

    Ref<PopText> MakePopText() {
        return Make<PopText>(R"({"components": {"Canvas": {}}, "children": [{"name": "Pop", "components": {
            "RectTransform": {"size": [300, 80]},
            "Label": {"size": 56, "bold": true, "richText": true, "outlineWidth": 4, "outlineColor": "#96520A"},
            "PopText": {"text": ".", "speed": 200, "flyUpCurve": {"keys": [[0, 0], [1, 1.5]]},
                "scaleCurve": {"keys": [[0, 0.5], [1, 1.5]]},
                "gradient": {"keys": [{"time": 0.5, "color": "#FFFF00"}, {"time": 1.5, "color": "#FFFF0000"}]}}}}]})");
    }

private:
    int made_ = 0;
};

TEST_F(SceneHelpers, AnEffectGrowsWhileBusyAndReusesItsInstancesAfterTheirDurationInRealTime) {
    Boot();
    const Ref<Effect> effect = MakeEffect();
    const SceneObject& owner = effect->Owner();
    EXPECT_EQ(owner.ChildCount(), 5);
    // Five children exist before the first Play, but the search finds no particle system among
    // them until one is played.
    EXPECT_FALSE(owner.GetComponentInChildren<ParticleSystem>());

    // Game time stands still from here on, so instances can become free only if their durations
    // run in real time.
    Time::SetScale(0);
    effect->Play({1, 2, 3});
    EXPECT_EQ(owner.GetComponentInChildren<ParticleSystem>()->Particles().at(0).position, (Vector3{1, 2, 3}));
    for (int i = 0; i < 4; ++i)
        effect->Play({});
    StepFor(0.9);
    // At 0.9 all five instances are still within their duration of 1, so this sixth Play has to
    // add a child.
    effect->Play({});
    EXPECT_EQ(owner.ChildCount(), 6);

    // The first five are now 1.1 old and free, while the sixth is only 0.2 old. Five more plays
    // therefore fit into the existing six children.
    StepFor(0.2);
    for (int i = 0; i < 5; ++i)
        effect->Play({});
    EXPECT_EQ(owner.ChildCount(), 6);
    EXPECT_EQ(owner.GetComponentsInChildren<ParticleSystem>().size(), 6);

    effect->Owner().Destroy(); // Its timers are still running.
    StepFor(1.2);
}

TEST_F(SceneHelpers, APopTextFollowsItsCurvesUntilItsLifeIsOverAndGoesBackToItsPool) {
    const Ref<PopText> pop = MakePopText();
    SceneObject& root = *pop->GetRoot();
    const Ref<Label> label = root.GetComponent<Label>();
    // The factory throws, so Take can succeed only by handing out the text that was returned
    // before.
    BehaviourPool<PopText> pool([]() -> Ref<PopText> { throw Error("The pool is empty"); });
    pop->Init(pool);
    pop->ReturnToPool();
    EXPECT_FALSE(root.IsActiveSelf());
    ASSERT_EQ(pool.Take(), pop);

    pop->Show("+5", {100, 300, 0}, Quaternion::Euler({0, 0, 10}));
    EXPECT_EQ(label->Text(), "+5");
    EXPECT_EQ(root.LocalScale().x, 0.5F);
    pop->Process(0.5F);
    Step();
    // Half way, the fly-up curve gives 0.75, and 0.75 of the speed 200 lifts the text by 150, from
    // 300 to 450. The scale curve gives 1 at the same time.
    EXPECT_EQ(root.Position(), (Vector3{100, 450, 0}));
    EXPECT_EQ(root.LocalScale(), Vector3::One());

    // The last step goes a little beyond the end, but the rise does not.
    for (int i = 0; i < 6; ++i)
        pop->Process(0.25F);
    // The curve ends at 1.5, but the rise is held at the full 200: 300 + 200 = 500.
    EXPECT_EQ(root.Position().y, 500);
    // Alpha falls from 1 at time 0.5 to 0 at 1.5, so 0.25 belongs to time 1.25. That is the first
    // 0.5 plus three steps of 0.25; the other three calls change nothing.
    EXPECT_EQ(label->GetColor(), (Color{1, 1, 0, 0.25F}));

    pop->Dispose();
    Step();
    // The reference turns empty once the frame after Dispose has passed.
    EXPECT_FALSE(pop);
}

TEST_F(SceneHelpers, AnEffectAndAPopTextAreDrawn) {
    Boot();
    Make<Component>(R"({"position": [0, 0, -10], "components": {"Camera": {"background": "#3A2088"}}})");
    MakeEffect()->Play({0, -1, 0});
    const Ref<PopText> pop = MakePopText();
    pop->Show("+25 <size=60%>stars</size>", {270, 480, 0}, Quaternion::Euler({0, 0, 8}));
    StepFor(0.35);
    // Frames alone do not age the text, so its time is fed in here. At 0.6 the rise is 0.9 * 200 =
    // 180, the scale 1.1 and the alpha 0.9, which keeps it well readable in the picture.
    pop->Process(0.6F);

    EXPECT_TRUE(ui.IsVisible("Pop"));
    ui.Screenshot("effect-and-pop-text");
}

TEST_F(SceneHelpers, AManualAnimatorHoldsAStateJustShortOfItsEnd) {
    const Ref<ManualAnimator> manual = Make<ManualAnimator>(R"({"components": {
        "ManualAnimator": {"stateNames": ["Slide"]},
        "Animator": {"states": [{"name": "Slide", "loop": true, "tracks": [{"target": ".", "smooth": false,
            "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 2, "value": [1000, 0, 0]}]}]}]}}})");
    const auto shown = [&] { return manual->Owner().Position().x; };
    EXPECT_TRUE(manual->IsAnimating());
    // Switched off so that the frames stepped below do not move the pose that Evaluate has set.
    manual->SetIsAnimating(false);

    // Times are fractions of the state: a negative one is held at the start and 1.5 wraps to the
    // middle. Exactly 1 would wrap a looping state to its start, so it is held at 0.999 by name
    // and 0.99 by index, which gives 999 and 990 of 1000.
    for (const auto& [time, byName, byIndex] : {std::array{-0.25F, 0.F, 0.F}, {1, 999, 990}, {1.5F, 500, 500}}) {
        manual->Evaluate(time, "Slide");
        EXPECT_NEAR(shown(), byName, 0.01) << time;
        manual->Evaluate(time, 0);
        Step();
        EXPECT_NEAR(shown(), byIndex, 0.01) << time;
    }

    // The animator has one state, so -1 and 1 lie just outside on either side. Each logs an error
    // and leaves the last pose at 500.
    manual->Evaluate(0, -1);
    manual->Evaluate(0, 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("index -1"), HasSubstr("index 1")));
    EXPECT_NEAR(shown(), 500, 0.01);
}

TEST(FloatMaps, TheFirstClampsAndTheSecondDoesNot) {
    const auto map = FromJson<FloatMap>(R"({"from": 2, "to": 4})");
    EXPECT_THAT((std::array{map.Evaluate(-1), map.Evaluate(0.5F), map.Evaluate(2)}), ElementsAre(2, 3, 4));
    EXPECT_EQ(FromJson<FloatMap2>(R"({"from1": 0, "to1": 1, "from2": 10, "to2": 20})").Evaluate(2), 30);
    // Equal input ends divide by zero, and the infinite result is passed on instead of being
    // caught.
    EXPECT_TRUE(std::isinf(FloatMap2{1, 1, 10, 20}.Evaluate(2)));
}

TEST_F(SceneHelpers, APhysicsButtonRegistersOnceAndClicksAndBouncesOnlyWhileInteractable) {
    AddModule("HostEvents", "IEventManager");
    const Ref<Physics2DButton> button =
        Make<Physics2DButton>(R"({"components": {"Physics2DButton": {}, "BounceAnimation": {}}})");
    Listener kept;
    Listener removed;
    button->AddListener(Bind(&kept, &Listener::Hear));
    button->AddListener(Bind(&removed, &Listener::Hear));
    // This Bind is a new object, so removal has to match by target and method.
    button->RemoveListener(Bind(&removed, &Listener::Hear));
    Boot();
    // Two listeners were added, yet the button registers with the event manager a single time.
    ASSERT_EQ(Module<HostEvents>()->registered.size(), 1);
    IPhysics2DClick& click = *Module<HostEvents>()->registered[0];

    for (const bool interactable : {true, false}) {
        button->SetInteractable(interactable);
        click.OnPointerDown({});
        StepFor(0.3);
        EXPECT_EQ(button->Owner().LocalScale().x < 1, interactable);
        click.OnClick({});
        StepFor(0.3);
        EXPECT_FLOAT_EQ(button->Owner().LocalScale().x, 1);
        // The count stays at 1 through both rounds: the first click raises it and the second, on a
        // button that is not interactable, must not.
        EXPECT_EQ(kept.calls, 1);
    }
    EXPECT_EQ(removed.calls, 0);
}

TEST_F(SceneHelpers, APhysicsButtonWithoutAnEventManagerSaysSoOnceUnlessItIsGone) {
    const std::string json = R"({"components": {"Physics2DButton": {}}})";
    const Ref<Physics2DButton> gone = Make<Physics2DButton>(json);
    gone->AddListener([] {});
    // Destroyed before Boot, this button must not complain later; the single error expected below
    // belongs to the second button, despite its two listeners.
    gone->Owner().Destroy();
    Step();
    Boot();

    const Ref<Physics2DButton> button = Make<Physics2DButton>(json);
    button->AddListener([] {});
    button->AddListener([] {});
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Physics2DButton requires IEventManager module!"));
}

TEST_F(SceneHelpers, VibrationsReachTheDeviceAfterOneMoreInTheEditor) {
    using Felt = Support::FakeDevice::Vibration;
    Vibration::Vibrate(40);
    Vibration::Vibrate({5, 10, 15}, 1);
    // A single length becomes the pattern {0, 40} with -1, while a given pattern and its second
    // argument pass through unchanged.
    EXPECT_THAT(device->vibrations, ElementsAre(Felt{{0, 40}, -1}, Felt{{5, 10, 15}, 1}));

    Launch();
    device->platform = DevicePlatform::Editor;
    Vibration::Vibrate(40);
    Vibration::Vibrate(40);
    // Two vibrations were recorded before the relaunch, so just one of the two editor calls has
    // reached the device.
    EXPECT_EQ(device->vibrations.size(), 3);
}

} // namespace
} // namespace QuenvarFramework
