#include "QuenvarFramework.ProgressTracker/RegisterTypes.h"

#include "QuenvarFramework.ProgressTracker/ProgressTracker.h"
#include "QuenvarFramework.VantrelOfferWall/RegisterTypes.h"

namespace QuenvarFramework {

void RegisterProgressTrackerTypes() {
    RegisterOfferWallTypes();
    TypeRegistry::Add<ProgressTracker, ProgressTrackerConfig>("QuenvarFramework.ProgressTracker");
}

} // namespace QuenvarFramework
