#pragma once

#include "QuenvarFramework.Windows/Window.h"

namespace QuenvarFramework {

/// Asks for a rating. Any star counts as one; the high ones also open the app's page in the store.
class RateUsWindow : public Window {
public:
    static void Describe(TypeBuilder<RateUsWindow>& type);

    Event<>& OnGameRated() { return onGameRated_; }

    void Init(WindowsManager& windowsManager) override;

private:
    void ShowRatedPopup();
    void RedirectToStorePage();

    std::vector<Ref<Button>> nonRatingStars_;
    std::vector<Ref<Button>> ratingStars_;
    Ref<Button> notDecidedButton_;
    /// The Android app store's web host, which serves every published app's page.
    std::string storeHost_ = "play.google.com";
    Event<> onGameRated_;
};

} // namespace QuenvarFramework
