#pragma once

#include "QuenvarFramework.Core/Contracts/IAdsLogger.h"
#include "QuenvarFramework.Core/Contracts/ICloudScriptManager.h"
#include "QuenvarFramework.Core/Modules/Module.h"

#include <array>

namespace QuenvarFramework {

/// Counts the rewarded-ad loads, and how many were still unanswered after 10, 20, 30 and 60 seconds. When a load ends
/// it tells the server, at most once in 125 seconds; counts that the server has not acknowledged go out again.
class AdsLogger : public Module, public IAdsLogger {
public:
    static void Describe(TypeBuilder<AdsLogger>& type);

protected:
    IPromise<> GetInitPromise() override;

private:
    static constexpr std::array Thresholds{10, 20, 30, 60};

    struct Counts {
        int requests = 0;
        std::array<int, Thresholds.size()> late{};
    };

    struct AdRequest {
        std::int64_t startTime = 0;
        int id = 0;
        std::array<bool, Thresholds.size()> counted{};
    };

    void AdsManagerOnOnRewardedAdRequested();
    void AdsManagerOnOnRewardedAdLoaded() { EndTiming(); }
    void AdsManagerOnOnRewardedAdLoadingFailed() { EndTiming(); }
    void EndTiming();
    void CheckTimeout(int id, std::size_t threshold);
    void TryReportAds();
    void Subtract(const Counts& acknowledged);
    std::int64_t Now() const;

    Ref<ICloudScriptManager> cloudScript_;
    int autoId_ = 0;
    std::int64_t lastReportTime_ = 0;
    Counts counts_;
    std::optional<AdRequest> currentRequest_;
};

} // namespace QuenvarFramework
