#include "QuenvarFramework.VantrelOfferWall/RegisterTypes.h"

#include "QuenvarFramework.Utils/RegisterTypes.h"
#include "QuenvarFramework.VantrelOfferWall/VantrelOfferWall.h"

namespace QuenvarFramework {

void RegisterOfferWallTypes() {
    RegisterUtilsTypes();
    TypeRegistry::Add<VantrelOfferWall, OfferWallConfig>("QuenvarFramework.VantrelOfferWall");
}

} // namespace QuenvarFramework
