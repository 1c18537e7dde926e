#pragma once

#include "QuenvarFramework.Core/Contracts/ILeaderboard.h"
#include "QuenvarFramework.Utils/Lists/ElementFor.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace QuenvarFramework {

class DownloadabeRawImage;

/// One player's row. The name is shown as it is written, whatever the template says about markup.
class LeaderboardEntryView : public ElementFor<ILeaderboard::Entry> {
public:
    static void Describe(TypeBuilder<LeaderboardEntryView>& type);

private:
    void OnSetUp(const ILeaderboard::Entry& entry) override;

    Ref<Label> displayName_;
    Ref<Label> position_;
    Ref<Label> score_;
    Ref<DownloadabeRawImage> avatar_; ///< Optional.
    Ref<Image> valueIcon_;            ///< Optional.
};

/// Shows a leaderboard's title, for a host's own list of boards.
class LeaderboardButton : public ElementFor<std::shared_ptr<ILeaderboard>> {
public:
    static void Describe(TypeBuilder<LeaderboardButton>& type);

private:
    void OnSetUp(const std::shared_ptr<ILeaderboard>& leaderboard) override;

    Ref<Label> nameText_;
};

} // namespace QuenvarFramework
