/*
 * Drives the UI toolkit through a real scene: layout, pointer, scrolling, text input and links,
 * with curves and gradients at the end. On launch the fixture loads the gallery, fills its list
 * with 50 rows and makes the buttons found under the canvas append their names to `clicks`. Tests
 * then act through the UiDriver, which advances frames with the fixture's Step, and compare that
 * text or the state of the elements. Pointer positions are in pixels and sizes in canvas units,
 * two to a pixel in the starting window.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/Scenes.h"
#include "engine/base/Format.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Curve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RegisterTypes.h"
#include "engine/ui/ScrollView.h"
#include "support/engine/EngineTest.h"
#include "support/ui/UiDriver.h"

using namespace Engine;

namespace {

class UiTest : public Support::EngineTest {
protected:
    // The types are registered before OnLaunch loads assets, which refer to components by type
    // name.
    UiTest() : EngineTest({"tests/engine/ui/Resources", "src/VantrelSDK/Resources"}) { RegisterUiTypes(); }

    void OnLaunch() override {
        Scenes::Load("Gallery");
        Step();
        list = Get<ScrollView>("List");
        for (int i = 0; i < 50; ++i) {
            const Ref<SceneObject> row =
                Instantiate(Resources::Load<SceneObject>("Gallery/Row"), &list->Content()->Owner());
            row->SetName(Format("Row{0}", i));
            row->GetComponentInChildren<Label>()->SetText(Format("Row {0}", i));
        }
        // Comes after the rows are added, so that their buttons are recorded too.
        for (const Ref<Button>& button : SceneObject::FindByName("Canvas")->GetComponentsInChildren<Button>())
            button->onClick.Subscribe([this, button] { clicks += button->Owner().Name() + " "; });
        // Lets the layout place the new rows before a test asks where they are.
        Step();
    }

    template <class T>
    static Ref<T> Get(const char* name) {
        return SceneObject::FindByName(name)->GetComponent<T>();
    }

    Vector2 CenterOf(const char* name) const { return ui.CenterOf(SceneObject::FindByName(name)); }

    Support::UiDriver ui{[this] { Step(); }};
    Ref<ScrollView> list;
    std::string clicks;
};

} // namespace

TEST_F(UiTest, EveryElementFitsAtAnyWindowShape) {
    ui.Screenshot("gallery-portrait");
    Slot<Screen>().SetSize({1280, 720});
    ui.Tap("Okay");
    ui.Tap("Name");
    ui.Type("Ада");
    ui.Screenshot("gallery-landscape");
    EXPECT_EQ(clicks, "Okay ");
    // The canvas keeps its height of 1920 units in a landscape window; the scale and the width
    // change instead.
    EXPECT_EQ(Get<RectTransform>("Canvas")->Size().y, 1920);
}

TEST_F(UiTest, ARectangleFollowsItsParentAndItsObject) {
    WriteAsset("Bar.json", R"({"components": {"RectTransform":
        {"anchor": "TopStretch", "pivot": [0, 1], "position": [0, -20], "size": [0, 100], "margins": [40, 0, 60, 0]}}})");
    const Ref<RectTransform> bar =
        Instantiate(Resources::Load<RectTransform>("Bar"), SceneObject::FindByName("Canvas"));
    // The canvas is 1080 units wide, less the margins of 40 and 60.
    EXPECT_EQ(bar->Size(), (Vector2{980, 100}));
    // At half scale the left margin of 40 becomes 20 pixels, and 20 units below the top edge at
    // 960 is 950.
    EXPECT_EQ(bar->Owner().Position().XY(), (Vector2{20, 950}));

    bar->Owner().SetPosition({30, 900, 0});
    // Moving the object is read back in canvas units: 30 pixels are 60, and 60 pixels below the
    // top are -120.
    EXPECT_EQ(bar->AnchoredPosition(), (Vector2{60, -120}));
    Slot<Screen>().SetSize({1080, 960});
    // The window is twice as wide at the same height, so the canvas has 2160 units, less the same
    // 100. The corner stays where it was.
    EXPECT_EQ(bar->Size(), (Vector2{2060, 100}));
    EXPECT_EQ(bar->Owner().Position().XY(), (Vector2{30, 900}));
    EXPECT_EQ(Instantiate(bar, bar->Owner().Parent())->GetRect(), bar->GetRect());
}

TEST_F(UiTest, LayoutsFollowTheirContentWithinTheFrame) {
    // 50 rows at a distance of 140, without the gap of 10 after the last, plus 32 around them:
    // 7022.
    EXPECT_EQ(list->Content()->Size().y, 50 * 140 - 10 + 32);
    EXPECT_NEAR(Get<RectTransform>("Locked")->Size().x, 2 * Get<RectTransform>("Okay")->Size().x, 0.01F);

    const float listHeight = list->Viewport()->Size().y;
    const Vector2 firstRow = CenterOf("Row0");
    SceneObject::FindByName("Row0")->SetActive(false);
    Step();
    // A hidden row gives up its place, and the next one moves into it.
    EXPECT_EQ(CenterOf("Row1"), firstRow);
    Get<Label>("Story")->SetText("One line");
    Step();
    // The list takes over the height that the shorter story no longer needs.
    EXPECT_GT(list->Viewport()->Size().y, listHeight + 40);
}

TEST_F(UiTest, OnlyAPressAndReleaseOnTheSameLiveButtonClicks) {
    ui.Drag(CenterOf("Okay"), CenterOf("Title"));
    ui.Drag(CenterOf("Title"), CenterOf("Okay"));
    ui.Tap("Locked");
    // The press is held here without a release, so the button shows its pressed tint until the
    // touch is cancelled, which must not click.
    ui.Drag(CenterOf("Okay"), CenterOf("Okay"), 0, false);
    EXPECT_NE(Get<Image>("Okay")->TintedColor(), Color());
    Slot<Input>().CancelTouch();
    Step();
    EXPECT_EQ(Get<Image>("Okay")->TintedColor(), Color());

    const Ref<CanvasGroup> group = SceneObject::FindByName("Buttons")->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    // The group's setting reaches the buttons below it, though Okay itself is still interactable.
    ui.TapAt(CenterOf("Okay"));
    EXPECT_EQ(clicks, "");
    group->SetInteractable(true);
    // The text is a child of the button, and a tap on it counts for the button.
    ui.Tap("Okay/Text");
    EXPECT_EQ(clicks, "Okay ");
}

TEST_F(UiTest, ADisabledButtonLendsItsLabelAnotherOutline) {
    WriteAsset("Claim.json", R"({"components": {"Button": {"interactable": false, "disabledOutline": "#010203"}},
        "children": [{"name": "Text", "components": {"Label": {"text": "Go", "outlineWidth": 2, "outlineColor": "#040506",
                                                               "shadowOffset": [0, -2], "shadowColor": "#040506"}}}]})");
    const Ref<Button> button = Instantiate(Resources::Load<Button>("Claim"), SceneObject::FindByName("Canvas"));
    // Draws the screen into a list of its own and looks for vertices of exactly this color.
    const auto shows = [](Pixel color) {
        DrawList drawn;
        drawn.Clear(Slot<Screen>().Size());
        Slot<Screen>().drawing.Raise(drawn);
        return std::ranges::count(drawn.Vertices(), color, &DrawVertex::color) > 0;
    };
    // The label's shadow has the same color as its outline, so the second check covers the shadow
    // as well.
    EXPECT_TRUE(shows({1, 2, 3, 255}) && !shows({4, 5, 6, 255}));
    button->SetInteractable(true);
    EXPECT_TRUE(!shows({1, 2, 3, 255}) && shows({4, 5, 6, 255}));
}

TEST_F(UiTest, TheHigherCanvasTakesThePointerUnlessItLetsItThrough) {
    WriteAsset("Cover.json", R"({"components": {"Canvas": {"sortOrder": 1}, "CanvasGroup": {}, "Image": {}}})");
    const Ref<Canvas> cover = Instantiate(Resources::Load<Canvas>("Cover"));
    ui.TapAt(CenterOf("Okay"));
    // The cover's image lies above the gallery and takes the tap, although it has no button.
    EXPECT_EQ(clicks, "");
    cover->SetSortOrder(-1);
    ui.TapAt(CenterOf("Okay"));
    cover->SetSortOrder(1);
    cover->Owner().GetComponent<CanvasGroup>()->SetBlocksPointer(false);
    ui.TapAt(CenterOf("Okay"));
    // One click came with the cover below the gallery, the other with it above but letting the
    // pointer through.
    EXPECT_EQ(clicks, "Okay Okay ");
}

TEST_F(UiTest, AClickThatThrowsOrDestroysItsButtonDoesNoHarm) {
    Get<Button>("Okay")->onClick.Subscribe([] {
        SceneObject::FindByName("Okay")->Destroy();
        throw Error("boom");
    });
    ui.Tap("Okay");
    ui.Tap("Row1");
    // The fixture subscribed first, so the click is noted before this handler throws, and other
    // buttons work on.
    EXPECT_EQ(clicks, "Okay Row1 ");
    EXPECT_EQ(log.TakeErrors().size(), 1U);
}

TEST_F(UiTest, AListScrollsByDragAndWheelAndClipsItsRows) {
    ui.Drag(CenterOf("Row2"), CenterOf("Row2") + Vector2{0, 100});
    // A drag of 100 pixels moves the content by 200 units.
    EXPECT_NEAR(list->Offset(), 200, 20);
    StepFor(3);
    const float coasted = list->Offset();
    EXPECT_GT(coasted, 350);
    StepFor(1);
    // The coasting has come to a full stop, so the offset is equal, not just near.
    EXPECT_EQ(list->Offset(), coasted);
    EXPECT_FALSE(ui.IsVisible("Row0"));
    ui.TapAt(CenterOf("Row1"));
    // Row1 has scrolled out of view and can't be tapped there; the drag that began on Row2 didn't
    // click it either.
    EXPECT_EQ(clicks, "");

    // The wheel turns whatever lies under the pointer, so the pointer has to be over the list.
    Slot<Input>().MoveTouch(CenterOf("List"));
    Slot<Input>().TurnWheel(-1000);
    ui.Tap("Row49");
    EXPECT_EQ(clicks, "Row49 ");
    ui.Drag(CenterOf("List"), CenterOf("List") + Vector2{0, 100});
    // The content can be pulled past its end and springs back to it once released.
    EXPECT_GT(list->Offset(), list->MaxOffset());
    StepFor(2);
    EXPECT_EQ(list->Offset(), list->MaxOffset());
}

TEST_F(UiTest, TypingEditsWholeCharactersUpToTheLimit) {
    const Ref<InputField> field = Get<InputField>("Name");
    ui.Type("жé<b>€xyz");
    // Six characters fit, though they take ten bytes, and the tag is shown as typed.
    EXPECT_EQ(ui.TextOf("Name"), "жé<b>€");
    // Backspace removes the "€"; Home and Right put the cursor behind the first letter, where
    // Delete removes the "é".
    for (const Key key : {Key::Backspace, Key::Home, Key::Right, Key::Delete})
        ui.Press(key);
    // An invalid byte becomes the replacement character at the cursor.
    ui.Type("\xFF");
    EXPECT_EQ(field->Text(), "ж\uFFFD<b>");

    ui.Tap("Okay");
    ui.Type("no");
    // Tapping another element has taken the keyboard away.
    EXPECT_EQ(field->Text(), "ж\uFFFD<b>");
    field->SetText("");
    // An empty field shows its placeholder, while its own text stays empty.
    EXPECT_EQ(ui.TextOf("Name"), "Your name");

    // The keyboard serves one field at a time: the latest to take it.
    ui.Tap("Name");
    const Ref<InputField> second = Instantiate(field, field->Owner().Parent());
    ui.Type("x");
    EXPECT_EQ(field->Text(), "");
    EXPECT_EQ(second->Text(), "x");
}

TEST_F(UiTest, ALabelFindsTheLinkUnderAPixel) {
    const Ref<Label> title = Get<Label>("Title");
    title->SetText("<link=here>a link</link>");
    // Without rich text the tag is ordinary text and makes no link.
    EXPECT_FALSE(title->LinkAt(CenterOf("Title")));
    title->SetRichText(true);
    EXPECT_EQ(title->LinkAt(CenterOf("Title")), "here");
    EXPECT_FALSE(title->LinkAt(CenterOf("Title") + Vector2{150, 0}));
}

TEST(Curve, InterpolatesBetweenItsKeysAndHoldsBeyondThem) {
    const Curve curve{{{1, 10}, {3, 30}, {4, 0}}};
    // 2 lies midway between 10 and 30, and 3.5 midway between 30 and 0; 0 and 9 lie outside and
    // get the nearest key's value.
    for (const auto& [time, value] : {std::pair(0.0F, 10.0F), {2, 20}, {3.5F, 15}, {9, 0}})
        EXPECT_EQ(curve.Evaluate(time), value);
    EXPECT_EQ(Curve().Evaluate(0.25F), 0.25F);
    EXPECT_EQ((Gradient{{{0, {0, 0, 0}}, {1, {1, 1, 1}}}}.Evaluate(0.5F)), (Color{0.5F, 0.5F, 0.5F}));
}
