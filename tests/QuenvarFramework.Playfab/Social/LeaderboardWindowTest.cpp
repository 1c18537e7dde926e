/*
 * Shows the leaderboard window on two fake boards and compares the rows on screen with the lists
 * the boards hold. The fixture opens the window, picks tabs by index and gathers the visible rows,
 * for which Open must have run first. Tests post scores through the boards, and delay or replace
 * answers by a text in the request, to see which list the window keeps and when it asks for a new
 * one.
 */
#include "QuenvarFramework.Utils/Cloud/LeaderboardWindow.h"

#include "QuenvarFramework.Playfab/Social/SocialHost.h"
#include "QuenvarFramework.Utils/Cloud/LeaderboardViews.h"
#include "QuenvarFramework.Utils/Lists/Toolbar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace SocialTests {
namespace {

using testing::ElementsAre;

// Counted in the recorded requests to tell how often a global list was fetched. The quotes belong
// to the text.
constexpr const char* GlobalCall = R"("StartPosition")";

class BoardWindow : public SocialHost {
protected:
    void Open() {
        Windows()->Show<LeaderboardWindow>(Leaderboards()->GetLeaderboards());
        Settle();
        // Looked up anew on each opening, so that Rows reads the window now showing and not one
        // closed earlier.
        list = ui.Find("List")->GetComponent<ScrollView>();
    }

    void TapTab(int index) {
        ui.Tap(&ui.Find("Tabs")->GetComponentsInChildren<ToolbarButton>().at(index)->Owner());
        Settle();
    }

    /// From top to bottom.
    std::vector<ILeaderboard::Entry> Rows() const {
        // Only rows that currently have a view are found, about a screenful and not the whole
        // list. Views are reused while scrolling, so their order among the children says nothing
        // and the rows are sorted by position.
        std::vector<ILeaderboard::Entry> rows;
        for (const auto& view : list->Owner().GetComponentsInChildren<LeaderboardEntryView>())
            rows.push_back(view->Value());
        std::ranges::sort(rows, {}, &LeaderboardPlayerEntry::position);
        return rows;
    }

    Ref<ScrollView> list;
};

TEST_F(BoardWindow, APlayerScrollsAHundredRowsAndSeesTheirFriendsOnTwoTabs) {
    Boot();
    Await(Auth()->SetDisplayName("<u>Robin</u>"));
    // 970 goes to the first board, and a tenth of it, 97, to "stars". The forced post reaches that
    // board although the host does not allow it regular posts.
    SetScore(970);
    ASSERT_TRUE(Resolves(Leaderboards()->ForcePostAllScores()));
    Open();
    EXPECT_EQ(ui.TextOf("Player/Position"), "4");
    EXPECT_EQ(ui.TextOf("Player/Name"), "<u>Robin</u>");
    EXPECT_FALSE(ui.Find("Player/Name")->GetComponent<Label>()->IsRichText());
    ui.Screenshot("LeaderboardTop");

    const Vector2 middle = ui.CenterOf(&list->Owner());
    // Height one row takes up in the list. The row at position p spans (p - 1) * 152 to p * 152,
    // so position 3 starts at 304 and ends at 456.
    constexpr float Pitch = 152;
    for (int fling = 0; fling < 20 && list->Offset() < list->MaxOffset(); ++fling) {
        ui.Drag(middle - Vector2{0, 200}, middle + Vector2{0, 200}, 6);
        // Checks every frame of the fling: the first row must start at or above the visible area
        // and the last must reach its bottom edge. Both loops are capped, so a list that does not
        // scroll cannot hang the test.
        for (int frame = 0; frame < 20 && list->Offset() < list->MaxOffset(); ++frame, Step()) {
            const float bottom = list->Offset() + list->Viewport()->Size().y;
            ASSERT_LE(static_cast<float>(Rows().front()->position - 1) * Pitch, list->Offset());
            ASSERT_GE(static_cast<float>(Rows().back()->position) * Pitch, bottom) << "the rows trail the scrolling";
        }
    }
    StepFor(1);
    EXPECT_TRUE(ui.Shows("100"));
    // Eight views serve all hundred rows.
    EXPECT_EQ(Rows().size(), 8U);
    // A reused view must show the picture of the row it holds now, not that of the row it had
    // before.
    for (const auto& view : list->Owner().GetComponentsInChildren<LeaderboardEntryView>())
        EXPECT_EQ(view->Owner().GetComponentInChildren<RawImage>()->GetTexture(), Await(view->Value()->avatar));
    ui.Screenshot("LeaderboardBottom");

    // Nothing was linked so far, so this tap has to link the account before friends can be listed.
    ui.Tap("Friends");
    StepFor(1);
    EXPECT_TRUE(Social()->IsLinked());
    EXPECT_EQ(Rows().size(), 5U);
    EXPECT_TRUE(ui.Shows("Cleo Lind"));
    EXPECT_FALSE(ui.IsVisible("Friends"));
    TapTab(1);
    EXPECT_EQ(Rows(), Board(1)->GetPlayers());
    EXPECT_EQ(ui.TextOf("Player/Score"), "97");
    ui.Screenshot("LeaderboardFriends");

    ui.Tap("Global");
    Settle();
    EXPECT_EQ(Board(1)->GetPlayers().size(), 20U);
    EXPECT_EQ(Rows().front(), Board(1)->GetPlayers().front());
    EXPECT_TRUE(ui.IsVisible("Friends"));
}

TEST_F(BoardWindow, ALateAnswerForAnotherTabOrModeIsNotShown) {
    Boot();
    Await(Social()->LinkAccount());
    // The quoted id delays just the first board. Its answer arrives while the second tab is
    // showing and must not replace that tab's rows.
    http->script = FakeHttp::When(R"("score")", FakeHttp::Delay(3));
    Open();
    EXPECT_TRUE(ui.IsVisible("Loading"));
    TapTab(1);
    StepFor(3);
    EXPECT_EQ(Rows().front(), Board(1)->GetPlayers().front());

    ui.Tap("Friends");
    StepFor(4);
    EXPECT_EQ(Rows(), Board(1)->GetPlayers());

    // Matches the global call but not the one for friends, so the answer to the first tap comes
    // after the answer to the second. The friends list has five rows and the global one 20, so
    // fewer than six means the late answer was dropped.
    http->script = FakeHttp::When("Client/GetLeaderboard", FakeHttp::Delay(3));
    ui.Tap("Global");
    ui.Tap("Friends");
    StepFor(4);
    EXPECT_LT(Rows().size(), 6U);
}

TEST_F(BoardWindow, AListIsFetchedAgainOnlyAfterThePlayersRowHasChanged) {
    RemoveSocialModules();
    Boot();
    Open();
    EXPECT_FALSE(ui.IsVisible("Player") || ui.IsVisible("Friends"));
    ui.Screenshot("LeaderboardUnranked");
    TapTab(1);
    TapTab(0);
    // One fetch per board. Going back to the first tab uses the list already there.
    EXPECT_EQ(http->Count(GlobalCall), 2);

    SetScore(990);
    ASSERT_TRUE(Resolves(Board(0)->PostScore()));
    EXPECT_EQ(ui.TextOf("Player/Score"), "990");
    // The second board now has 99, but its update must not touch the row shown for the first.
    ASSERT_TRUE(Resolves(Board(1)->PostScore()));
    EXPECT_EQ(ui.TextOf("Player/Score"), "990");

    ui.Back();
    Settle();
    // A closed window must leave no subscription behind on a board that outlives it.
    EXPECT_EQ(Board(0)->OnPlayerEntryUpdated().Count(), 0U);
    Open();
    // The player's row has changed on both boards, but only the one on show is fetched again: 2 +
    // 1 = 3.
    EXPECT_EQ(http->Count(GlobalCall), 3);

    ui.Back();
    Settle();
    Auth()->Logout();
    Open();
    EXPECT_THAT(Rows(), ElementsAre()) << "without boards nothing of the last showing stays";
    EXPECT_FALSE(ui.IsVisible("Player") || ui.IsVisible("Tab"));
}

TEST_F(BoardWindow, AListFetchedBeforehandFillsTheFirstShowingAndExtremeRowsFit) {
    Boot();
    // Rows at the limits of a 32-bit score, with very long positions and one without a name.
    const std::string rows = R"({"code": 200, "data": {"Leaderboard": [
        {"DisplayName": "WWWWWWWWWWWWWWWWWWWWWWWWW", "Position": 9998, "StatValue": 3888},
        {"DisplayName": "Largest", "Position": 888887, "StatValue": 2147483647},
        {"Position": 888888, "StatValue": -2147483648}]}})";
    // Fetched before the window exists. Opening must use this list, so the count stays at one.
    Await(Board(0)->FetchEntries(false));
    http->script = FakeHttp::When(R"("stars")", FakeHttp::Answer(200, rows));
    Open();
    EXPECT_EQ(http->Count(GlobalCall), 1);
    EXPECT_EQ(Rows().size(), 8U);

    TapTab(1);
    EXPECT_EQ(Rows().size(), 3U);
    EXPECT_THAT(ui.TextFaults(), ElementsAre());
    ui.Screenshot("LeaderboardExtremes");
}

TEST_F(BoardWindow, AHostsOwnListOfBoardsShowsTheirTranslatedTitles) {
    // Replaces the board's asset before Boot. The title is now a key that translates to "Friends",
    // while the other board keeps its literal "Stars".
    WriteAsset("Boards/Score.json", R"({"$type": "PlayfabLeaderboardConfig", "titleKey": "#leaderboard_friends"})");
    WriteAsset("Screen.json", R"({"base": "Ui/RootCanvas", "components": {"ElementSet": {"element": "Board"}},
        "children": [{"name": "Board", "base": "Ui/Text/Heading",
                      "components": {"LeaderboardButton": {"nameText": "."}}}]})");
    Boot();
    const auto boards = Instantiate(Resources::Load<SceneObject>("Screen"))->GetComponent<ElementSet>();
    boards->SetUp<LeaderboardButton>(Leaderboards()->GetLeaderboards());
    EXPECT_TRUE(ui.Shows("Friends") && ui.Shows("Stars"));
}

} // namespace
} // namespace SocialTests
