/*
 * Registers the offer wall module, its config asset and the offer view, after the utility types
 * that it registers first.
 */
#include "QuenvarFramework.VantrelOfferWall/RegisterTypes.h"

#include "QuenvarFramework.Utils/RegisterTypes.h"
#include "QuenvarFramework.VantrelOfferWall/UI/OfferView.h"
#include "QuenvarFramework.VantrelOfferWall/VantrelOfferWall.h"

namespace QuenvarFramework {

void RegisterOfferWallTypes() {
    RegisterUtilsTypes();
    TypeRegistry::Add<VantrelOfferWall, OfferWallConfig, OfferView>("QuenvarFramework.VantrelOfferWall");
}

} // namespace QuenvarFramework
