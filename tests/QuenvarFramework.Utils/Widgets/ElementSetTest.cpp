/*
 * Checks how an element set fills its rows from one template view. The fixture builds a set with a
 * template child, and each SetUp call hands over a list of values for which clones are made,
 * reused or hidden. NumberView writes down the calls it receives, so a test can read the order and
 * the number of them from one text.
 */
#include "QuenvarFramework.Utils/Lists/ElementSet.h"

#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace QuenvarFramework {
namespace {

using testing::ElementsAre;

struct NumberView : ElementFor<int> {
    void Init() override { calls += "init "; }
    void Show() override {
        calls += "show ";
        Element::Show();
    }
    void OnSetUp(const int& value) override { calls += std::to_string(value) + " "; }

    std::string calls;
};

// Is never attached to the template, which makes it the unfit type for the tests.
struct OtherView : ElementFor<int> {
    void OnSetUp(const int&) override {}
};

// Makes element_ public, so that the tests can set and clear the template.
struct NumberSet : ElementSet {
    using ElementSet::element_;

    void OnRowClick(ElementFor<int>& row) { clicked.push_back(row.Value()); }

    std::vector<int> clicked;
};

class ElementLists : public Support::EngineTest {
protected:
    void OnLaunch() override {
        set = SceneObject::Create("Rows")->AddComponent<NumberSet>();
        set->element_ = SceneObject::Create("Row", &set->Owner())->AddComponent<NumberView>();
    }

    Ref<NumberSet> set;
};

TEST_F(ElementLists, ClonesAreMadeOnceReusedInOrderAndHiddenWhenSpare) {
    set->SetUp<NumberView>(std::vector{1, 2});
    set->SetUp<NumberView>(std::vector{3, 4, 5});
    set->SetUp<NumberView>(std::vector{6});

    EXPECT_FALSE(set->element_->Owner().IsActiveSelf());
    EXPECT_EQ(set->ActiveElementsCount(), 1);
    EXPECT_THAT(set->GetActiveElements<NumberView>(), ElementsAre(set->GetElementAt<NumberView>(0)));
    // The first clone served all three lists but was initialised once. The third was made for the
    // second list and then hidden, yet it is still reached by its index; only index 3, past all
    // the clones, throws.
    EXPECT_EQ(set->GetElementAt<NumberView>(0)->calls, "init show 1 show 3 show 6 ");
    EXPECT_EQ(set->GetElementAt<NumberView>(2)->calls, "init show 5 ");
    EXPECT_FALSE(set->GetElementAt<OtherView>(0));
    EXPECT_THROW(set->GetElementAt<NumberView>(3), Error);
}

TEST_F(ElementLists, AHandlerGivenTwiceRunsOnceAndOnlyForAnInteractableView) {
    // Both rounds bind the same method of the same object, so the second must not add another
    // call. The first view is then switched off, which leaves a single 8.
    for (int round = 0; round < 2; ++round)
        set->SetUp<NumberView>(std::vector{7, 8}, Bind(set, &NumberSet::OnRowClick));
    set->GetElementAt<NumberView>(0)->SetInteractable(false);
    for (const Ref<NumberView>& view : set->GetActiveElements<NumberView>())
        view->OnPointerClick({});
    EXPECT_THAT(set->clicked, ElementsAre(8));
}

TEST_F(ElementLists, AnUnfitTemplateIsReportedAndChangesNothing) {
    set->SetUp<NumberView>(std::vector{1, 2});
    set->SetUp<OtherView>(std::vector{3});
    set->element_ = nullptr;
    set->SetUp<NumberView>(std::vector{3});
    // The two rows of the first call survive both failures.
    EXPECT_EQ(set->ActiveElementsCount(), 2);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot init ElementSet <b>Rows</b> for type <b>OtherView</b>!  "
                                              "<b>Row</b> does not have this component attached!",
                                              "Cannot init ElementSet <b>Rows</b>, element source is null!"));
}

} // namespace
} // namespace QuenvarFramework
