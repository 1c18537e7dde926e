/*
 * Fills the list elements for leaderboards: a player's row from an entry, and a board's button
 * from its title. Each `OnSetUp` copies the values into labels and images and keeps no reference
 * to the data.
 */
#include "QuenvarFramework.Utils/Cloud/LeaderboardViews.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Utils/Widgets/DownloadabeRawImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace QuenvarFramework {

void LeaderboardEntryView::Describe(TypeBuilder<LeaderboardEntryView>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<Element>()
        .Field("displayName", &LeaderboardEntryView::displayName_)
        .Field("position", &LeaderboardEntryView::position_)
        .Field("score", &LeaderboardEntryView::score_)
        .Field("avatar", &LeaderboardEntryView::avatar_)
        .Field("valueIcon", &LeaderboardEntryView::valueIcon_);
}

void LeaderboardEntryView::OnSetUp(const ILeaderboard::Entry& entry) {
    // Set before the text, so that markup in a player's name is never applied.
    displayName_->SetRichText(false);
    displayName_->SetText(entry->displayName);
    position_->SetText(std::to_string(entry->position));
    score_->SetText(entry->score.ToString());
    if (avatar_)
        avatar_->SetUp(entry->avatar);
    // Both the view's image and the entry's icon may be absent. An entry without an icon leaves
    // the sprite already there.
    if (valueIcon_ && entry->valueIcon)
        valueIcon_->SetSprite(entry->valueIcon);
}

void LeaderboardButton::Describe(TypeBuilder<LeaderboardButton>& type) {
    type.Namespace("QuenvarFramework.Utils.UI").Base<Element>().Field("nameText", &LeaderboardButton::nameText_);
}

void LeaderboardButton::OnSetUp(const std::shared_ptr<ILeaderboard>& leaderboard) {
    // The title is a localization key, so it is looked up before it is shown.
    nameText_->SetText(App<>::Core()->Local()->GetText(leaderboard->GetTitle()));
}

} // namespace QuenvarFramework
