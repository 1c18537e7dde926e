/*
 * Registers the rating manager, its config and its window, along with the utility types, whose
 * module provides the `PopUpWindow` used for thanks.
 */
#include "QuenvarFramework.RateUsManager/RegisterTypes.h"

#include "QuenvarFramework.RateUsManager/RateUsManager.h"
#include "QuenvarFramework.RateUsManager/RateUsWindow.h"
#include "QuenvarFramework.Utils/RegisterTypes.h"

namespace QuenvarFramework {

void RegisterRateUsTypes() {
    RegisterUtilsTypes();
    TypeRegistry::Add<RateUsManager, RateUsConfig, RateUsWindow>("QuenvarFramework.RateUsManager");
}

} // namespace QuenvarFramework
