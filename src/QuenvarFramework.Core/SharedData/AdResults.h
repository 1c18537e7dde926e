#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/reflection/Type.h"

namespace QuenvarFramework {

enum class RewardedShowResult {
    Success, ///< The reward has been earned.
    NotReady,
    Canceled, ///< The ad closed without the reward.
    Error,
};

enum class AdBannerPosition { Top, Bottom };

void Describe(EnumBuilder<RewardedShowResult>& type);
void Describe(EnumBuilder<AdBannerPosition>& type);

struct RewardedAdErrorArgs {
    std::string placementId;
    std::string errorType; ///< Such as "failed_to_load".
    std::string errorMessage;
};

} // namespace QuenvarFramework
