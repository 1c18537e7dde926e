/*
 * Names the values of the ad enums for reflection, by position, so the names must keep the enums'
 * order.
 */
#include "QuenvarFramework.Core/SharedData/AdResults.h"

#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

void Describe(EnumBuilder<RewardedShowResult>& type) {
    type.Values({"Success", "NotReady", "Canceled", "Error"});
}

void Describe(EnumBuilder<AdBannerPosition>& type) {
    type.Values({"Top", "Bottom"});
}

} // namespace QuenvarFramework
