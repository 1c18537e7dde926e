/*
 * Checks what happens to a window while it is animated and afterwards: it moves into a container
 * that is scaled and faded, then goes back to its own canvas, position and scale. The manager's
 * settings are written as JSON and need a new launch, since the base fixture has already booted.
 * Frames are stepped by hand, so values partway through an animation can be compared.
 */
#include "engine/ui/Canvas.h"
#include "QuenvarFramework.Windows/ProbeWindows.h"
#include "QuenvarFramework.Windows/TopBar.h"
#include "engine/assets/Scenes.h"
#include "engine/base/Time.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace QuenvarFramework {
namespace {

class WindowCanvases : public ProbeWindowsTest {
protected:
    void BootWith(const std::string& fields, const std::string& keys = "") {
        WriteManager(fields, keys);
        Launch();
        Boot();
    }

    Ref<RootCanvas> CanvasOf(CanvasType type) { return Windows()->GetRootCanvas(type).As<RootCanvas>(); }
};

TEST_F(WindowCanvases, AnAnimationFollowsItsCurvesInRealTime) {
    BootWith(R"("animationDuration": 0.5, "animationScaleCurve": {"keys": []},
                "animationAlphaCurve": {"keys": [[0, 0.5], [1, 1]], "smooth": false})");
    Time::SetScale(0);
    Step();
    const Ref<Note> note = Windows()->Show<Note>();
    const Ref<SceneObject> container = note->Owner().Parent();
    EXPECT_EQ(container->Name(), "showContainer");
    EXPECT_EQ(container->LocalScale().x, 0);
    // Twelve steps make 0.2 s, or 0.4 of the 0.5 s duration. The empty scale curve acts as a
    // straight line and gives 0.4; alpha runs from 0.5 to 1 and gives 0.5 + 0.5 * 0.4 = 0.7.
    Step(12);
    EXPECT_NEAR(container->LocalScale().x, 0.4, 1e-4);
    EXPECT_NEAR(container->GetComponent<CanvasGroup>()->Alpha(), 0.7, 1e-4);
    Step(20);
    EXPECT_FALSE(Windows()->IsShowingAnimation());

    Windows()->HideAll();
    // Hiding runs the scale the other way: 1 - 0.4 = 0.6.
    Step(12);
    EXPECT_NEAR(note->Owner().Parent()->LocalScale().x, 0.6, 1e-4);
    Settle();
    Windows()->Show<Note>();
    EXPECT_EQ(note->Owner().Parent(), container);
}

TEST_F(WindowCanvases, WithoutADurationARequestCompletesInsideTheCall) {
    BootWith(R"("animationDuration": 0)");
    Windows()->Show<Menu>();
    Windows()->Show<Shop>();
    EXPECT_FALSE(Windows()->IsShowingAnimation());
    EXPECT_EQ(OnScreen(), "Shop");
}

TEST_F(WindowCanvases, EachWindowOfAGroupReturnsToItsOwnCanvasAndPlace) {
    WriteWindow("Note", R"({"components": {"Note": {}, "RectTransform": {"anchor": "Top", "position": [30, -200]}}})");
    BootWith(R"("animationScaleCurve": {"keys": []})");
    const Ref<Note> note = Windows()->GetWindow<Note>();
    const Ref<Alert> alert = Windows()->GetWindow<Alert>();
    for (int round = 0; round < 2; ++round) {
        Windows()->SetStack<Alert, Note>();
        Settle();
        EXPECT_EQ(note->Owner().GetComponentInParent<RootCanvas>(), CanvasOf(CanvasType::Window));
        EXPECT_EQ(alert->Owner().GetComponentInParent<RootCanvas>(), CanvasOf(CanvasType::HUD));
        EXPECT_NEAR(note->GetRectTransform()->AnchoredPosition().x, 30, 0.01);
        EXPECT_NEAR(note->GetRectTransform()->AnchoredPosition().y, -200, 0.01);
        EXPECT_EQ(note->Owner().LocalScale(), Vector3::One());
        Windows()->HideAll();
        Settle();
        // The size changes while both windows are hidden, so the second round checks their places
        // on another screen.
        Slot<Screen>().SetSize({540, 1200});
    }
}

TEST_F(WindowCanvases, WindowsKeepToTheSafeAreaUnlessItIsInvalid) {
    // The screen and safe area are set between launch and boot, so the canvases start out with
    // them. The area begins at 80 and is 2220 high, which puts the window's centre at 80 + 2220 /
    // 2 = 1190.
    Launch();
    Slot<Screen>().SetSize({1080, 2340});
    device->safeArea = Rect{0, 80, 1080, 2220};
    Boot();
    const Ref<RectTransform> menu = Open<Menu>()->GetRectTransform();
    EXPECT_NEAR(menu->Size().y, 2220, 0.01);
    EXPECT_NEAR(menu->Owner().Position().y, 80 + 1110, 0.01);

    // A width that is not a number makes the area invalid, and the last good layout stays.
    device->safeArea = Rect{0, 0, NAN, 100};
    CanvasOf(CanvasType::Window)->ApplySafeArea();
    EXPECT_NEAR(menu->Size().y, 2220, 0.01);
}

TEST_F(WindowCanvases, AMissingCanvasIsMadeOnceAndLastsAsLongAsTheManager) {
    WriteAsset("Scenes/Other.json", "{}");
    // The inactive HUD counts as missing, so a default canvas is made; it has to outlive the scene
    // change for Alert to be drawn.
    BootWith("", R"("children": [{"name": "HUD", "active": false}])");
    Scenes::Load("Other");
    Step(2);
    Open<Alert>();
    EXPECT_EQ(OnScreen(), "Alert");
    EXPECT_EQ(log.Count("Canvas root of type HUD not found. Creating default one"), 1);

    App<>::Unload();
    Step();
    EXPECT_EQ(OnScreen(), "");
}

TEST_F(WindowCanvases, TheTopBarComesAndGoesWithTheShowsOfFullScreenWindows) {
    BootWith(R"("topBarObject": "Bar")", R"("children": [{"name": "HUD/SafeArea", "children": [{"name": "Bar",
        "components": {"RectTransform": {"anchor": "Top", "position": [0, -20]}, "Canvas": {}, "TopBar": {}}}]}])");
    const Ref<SceneObject> bar = SceneObject::FindByName("Bar");
    const Ref<SceneObject> home = bar->Parent();
    // Settles first, then checks that the bar is out of the animation container and has its own
    // parent, scale and position back, whether shown or not.
    const auto expectAtHome = [&](bool shown) {
        Settle();
        EXPECT_EQ(bar->GetComponent<Canvas>()->IsEnabled(), shown);
        EXPECT_EQ(bar->Parent(), home);
        EXPECT_EQ(bar->LocalScale(), Vector3::One());
        EXPECT_EQ(bar->GetComponent<RectTransform>()->AnchoredPosition(), (Vector2{0, -20}));
    };
    Open<Shop>();
    expectAtHome(false);

    Windows()->Show<Menu>();
    EXPECT_EQ(bar->Parent()->Name(), "showContainer");
    Open<Note>();
    expectAtHome(true);

    // Menu leaves and Shop, which has no top bar, comes back. The bar leaves with Menu and still
    // counts as shown until the hide has ended.
    Windows()->HideTopFullScreenWindow();
    EXPECT_EQ(bar->Parent()->Name(), "hideContainer");
    EXPECT_TRUE(bar->GetComponent<TopBar>()->IsShown());
    expectAtHome(false);

    // A bar switched on by hand stays, because hiding windows does not take it away.
    Windows()->SetTopBarShown(true);
    Windows()->HideAll();
    expectAtHome(true);
}

} // namespace
} // namespace QuenvarFramework
