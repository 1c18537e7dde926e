/*
 * Adds the tracker, its config, windows, views and widgets to the type registry under one library
 * name. The offer wall module registers its own types first; the progress window builds its offers
 * tab from that module's `OfferView`.
 */
#include "QuenvarFramework.ProgressTracker/RegisterTypes.h"

#include "QuenvarFramework.ProgressTracker/ProgressTracker.h"
#include "QuenvarFramework.ProgressTracker/UI/NotificationWindow.h"
#include "QuenvarFramework.ProgressTracker/UI/ProgressTrackerWindow.h"
#include "QuenvarFramework.ProgressTracker/UI/ProgressViews.h"
#include "QuenvarFramework.ProgressTracker/UI/ProgressWidgets.h"
#include "QuenvarFramework.VantrelOfferWall/RegisterTypes.h"

namespace QuenvarFramework {

void RegisterProgressTrackerTypes() {
    RegisterOfferWallTypes();
    constexpr std::string_view library = "QuenvarFramework.ProgressTracker";
    TypeRegistry::Add<ProgressTracker, ProgressTrackerConfig>(library);
    TypeRegistry::Add<ProgressTrackerWindow, TabPanel, AchievementView, QuestView, NotificationWindow>(library);
    TypeRegistry::Add<ProgressNotificator, OpenProgressTrackerButton>(library);
}

} // namespace QuenvarFramework
