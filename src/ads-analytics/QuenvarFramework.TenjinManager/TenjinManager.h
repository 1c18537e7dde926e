#pragma once

#include "ads-analytics/QuenvarFramework.AnalyticsHub/AnalyticsWrapper.h"

namespace QuenvarFramework {

/// An attribution service with a remote switch, which is read once the application is ready. It sends nothing,
/// whatever the switch says.
class TenjinManager : public AnalyticsWrapper {
public:
    struct TenjinConfig {
        static void Describe(TypeBuilder<TenjinConfig>& type);

        bool logRewardedAds = false;
        bool enabled = true;
    };

    static void Describe(TypeBuilder<TenjinManager>& type);

protected:
    IPromise<> GetInitPromise() override;

private:
    void LoadRemoteConfig();
    void OnConfigLoaded(const std::shared_ptr<TenjinConfig>& config);

    std::string apiKey_;
    bool logCustomEvents_ = false;
    TenjinConfig config_;
};

} // namespace QuenvarFramework
