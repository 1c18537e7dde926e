/*
 * Checks the recycling list, the star bar and the toolbar on screens built from JSON. The fixture
 * writes an asset, instantiates it and hands back the wanted component, so a test places its
 * widget before using it. RowsAt drives the list: it moves the content, asks for an update and
 * returns the shown values. The star bar and toolbar tests turn what is active into short strings
 * of marks and compare those.
 */
#include "QuenvarFramework.Utils/Lists/InfiniteElementSet.h"
#include "QuenvarFramework.Utils/Lists/StarBar.h"
#include "QuenvarFramework.Utils/Lists/Toolbar.h"
#include "engine/assets/Resources.h"
#include "engine/base/Format.h"
#include "engine/ui/ScrollView.h"
#include "support/windows/WindowsTest.h"

#include <gmock/gmock.h>

namespace QuenvarFramework {
namespace {

using testing::ElementsAre;

struct RecycledRow : ElementFor<int> {
    static void Describe(TypeBuilder<RecycledRow>& type) { type.Base<Element>(); }

    // Counting the calls lets a test tell a row that merely stayed in view from one that was set
    // up again.
    void OnSetUp(const int&) override { ++setUps; }

    int setUps = 0;
};

struct NamedTab : ITab {
    explicit NamedTab(std::string text) : name(std::move(text)) {}

    std::string Name() const override { return name; }
    std::shared_ptr<Sprite> Icon() const override { return nullptr; }

    std::string name;
};

class ListWidgets : public Support::WindowsTest {
protected:
    // The JSON in PlaceList names RecycledRow as a component, so the type has to be registered
    // before that asset is loaded.
    ListWidgets() { TypeRegistry::Add<RecycledRow>("Tests"); }

    template <class T>
    Ref<T> Place(const std::string& object) {
        WriteAsset("Screen.json", R"({"base": "Ui/RootCanvas", "children": [)" + object + "]}");
        return Instantiate(Resources::Load<SceneObject>("Screen"))->GetComponentInChildren<T>();
    }

    /// Rows at a pitch of 100.
    void PlaceList(int viewportHeight) {
        list = Place<InfiniteElementSet>(R"({"name": "List", "components": {"ScrollView": {"content": "Content"},
            "RectTransform": {"size": [400, )" +
                                         std::to_string(viewportHeight) + R"(]}}, "children": [
            {"name": "Content", "components": {"RectTransform": {"anchor": "TopStretch"},
                "InfiniteElementSet": {"element": "Row", "spacing": 10, "scrollRect": "List"}}, "children": [
              {"name": "Row", "components": {"RectTransform": {"anchor": "Top", "position": [7, 0], "size": [380, 90]},
                                             "RecycledRow": {}}}]}]})");
        content = list->Owner().GetComponent<RectTransform>();
    }

    /// The values of the shown rows in rising order, each checked to stand at its place.
    std::vector<int> RowsAt(float offset) {
        // Writing the position directly allows offsets beyond the content's ends, such as -300 or
        // 1e12, which the list has to cope with.
        content->SetAnchoredPosition({0, offset});
        list->UpdateElements();
        std::vector<int> values;
        for (const Ref<RecycledRow>& row : list->GetActiveElements<RecycledRow>()) {
            values.push_back(row->Value());
            // Row n belongs at -100 * n, as 90 of height and 10 of spacing make the pitch; x keeps
            // the 7 of the template.
            EXPECT_EQ(row->GetRectTransform()->AnchoredPosition(),
                      Vector2(7, -100.0F * static_cast<float>(row->Value())));
        }
        std::ranges::sort(values);
        return values;
    }

    Ref<InfiniteElementSet> list;
    Ref<RectTransform> content;
};

TEST_F(ListWidgets, ALongListRecyclesTheRowsThatFitPlusOne) {
    PlaceList(500);
    // An update before the first SetUp has no values to show and must pass without an error.
    list->UpdateElements();
    list->SetUp<RecycledRow>(std::views::iota(0, 100));
    EXPECT_EQ(content->Size(), Vector2(500, 10000));
    EXPECT_THAT(RowsAt(100), ElementsAre(0, 1, 2, 3, 4, 5));
    // One unit past 100 moves the window on by a row, so row 0 gives way to row 6. Five rows fill
    // the height of 500 and the sixth covers a partly shown edge.
    EXPECT_THAT(RowsAt(101), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(list->GetElementAt<RecycledRow>(1)->setUps, 1);
    EXPECT_THAT(RowsAt(1e12F), ElementsAre(94, 95, 96, 97, 98, 99));
    EXPECT_THAT(RowsAt(4250), ElementsAre(42, 43, 44, 45, 46, 47));
    EXPECT_THAT(RowsAt(-300), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(content->Owner().ChildCount(), 7) << "six rows and the template";
}

TEST_F(ListWidgets, ASecondSetUpKeepsTheOffsetAndAShortListNeverMoves) {
    PlaceList(510);
    list->SetUp<RecycledRow>(std::views::iota(0, 100));
    // Called for its side effect: the content stays at 5000, far beyond the 2000 that twenty rows
    // will take.
    RowsAt(5000);

    int inits = 0;
    list->SetUp<RecycledRow>(std::views::iota(0, 20), [&](const int& value, RecycledRow& row) {
        ++inits;
        row.SetUp(value);
    });
    // Passing the current position back keeps whatever offset SetUp left. A viewport of 510 needs
    // seven rows, so the end of twenty is 13 to 19.
    EXPECT_THAT(RowsAt(content->AnchoredPosition().y), ElementsAre(13, 14, 15, 16, 17, 18, 19));
    EXPECT_EQ(inits, 7) << "a recycled row gets its value directly";

    list->SetUp<RecycledRow>(std::views::iota(0, 4));
    EXPECT_THAT(RowsAt(900), ElementsAre(0, 1, 2, 3));
    list->SetUp<RecycledRow>(std::vector<int>());
    EXPECT_THAT(RowsAt(900), ElementsAre());
    EXPECT_EQ(content->Size().y, 0);
}

TEST_F(ListWidgets, AStarBarFillsItsFirstStars) {
    const auto bar = Place<StarBar>(R"({"base": "Ui/StarBar"})");
    const std::pair<StarCount, std::string> cases[] = {{{2, 5}, "**..."}, {{1, 3}, "*.."}, {{7, 3}, "***"},
                                                       {{0, 2}, ".."},    {{1, 0}, ""},    {{1, -4}, ""}};
    for (const auto& [count, expected] : cases) {
        // One bar serves all cases, so going from five stars to three also checks that surplus
        // stars are gone at once. The total caps the full ones: 7 of 3 fills three.
        bar->SetUp(count);
        std::string shown;
        for (const Ref<StarElement>& star : bar->Owner().GetComponentsInChildren<StarElement>())
            shown += star->Owner().Find("Full")->IsActive() ? '*' : '.';
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(ListWidgets, AToolbarPublishesEverySelectionAndMarksOneTab) {
    const auto toolbar = Place<Toolbar>(R"({"name": "Tabs", "components": {"RectTransform": {"size": [900, 112]},
        "RowLayout": {}, "ElementSet": {"element": "Tab"}, "Toolbar": {}}, "children": [{"base": "Ui/Tab", "components": {
        "ToolbarButton": {"nameText": "Unselected/Label", "selectedState": "Selected", "unSelectedState": "Unselected"}}}]})");
    std::vector<int> published;
    toolbar->SelectedTab().OnValueChanged().Subscribe([&](int index) { published.push_back(index); });
    const auto buttons = [&] { return toolbar->Owner().GetComponentsInChildren<ToolbarButton>(); };
    const auto marks = [&] {
        std::string shown;
        for (const Ref<ToolbarButton>& button : buttons())
            shown += button->Owner().Find("Selected")->IsActive() ? 'x' : '-';
        return shown;
    };
    const std::vector<std::shared_ptr<ITab>> tabs = {std::make_shared<NamedTab>("A"), std::make_shared<NamedTab>("B"),
                                                     std::make_shared<NamedTab>("C")};

    EXPECT_EQ(toolbar->SelectedTab().Value(), -1);
    toolbar->SetUp(tabs, 0);
    EXPECT_EQ(marks(), "---") << "new buttons look as their template does";
    toolbar->SetUp(tabs, 1);
    EXPECT_EQ(marks(), "-x-");
    Step();
    EXPECT_TRUE(ui.Shows("C"));
    ui.Tap(&buttons()[2]->Owner());
    ui.Tap(&buttons()[2]->Owner());
    EXPECT_EQ(marks(), "--x");
    // No tab has index 7, yet the value is published as it is and the old mark is cleared.
    toolbar->SetSelected(7);
    EXPECT_EQ(marks(), "---");
    // The initial -1 is missing because subscribing does not publish the current value, and 2
    // appears twice because the second tap on the same tab publishes again.
    EXPECT_THAT(published, ElementsAre(0, 1, 2, 2, 7));
}

} // namespace
} // namespace QuenvarFramework
