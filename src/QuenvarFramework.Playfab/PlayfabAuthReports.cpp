/*
 * Sends reports to cloud scripts about watched ads and the install referrer. The ad reports start
 * from the events that ListenToAds subscribes to, the referrer report from ProcessProfile after a
 * login. Each fills its own struct and goes through Send, which adds the build number and runs the
 * named script.
 */
#include "QuenvarFramework.Core/Application/BootConfig.h"
#include "QuenvarFramework.Core/Contracts/IAdsManager.h"
#include "QuenvarFramework.Core/Contracts/ICloudScriptManager.h"
#include "QuenvarFramework.Core/Contracts/IInstallReferrerProvider.h"
#include "QuenvarFramework.Playfab/PlayfabAuthManager.h"

namespace QuenvarFramework {
namespace {

struct RewardedAdReport {
    std::string userId;
    std::string placement;
    // Holds the custom id in use, which can also be the device's own id or a newly linked one.
    std::string advertisementId;
    // Left at 0 by the callers, because Send fills it in.
    int buildNumber = 0;

    static void Describe(TypeBuilder<RewardedAdReport>& type) {
        type.Field("userId", &RewardedAdReport::userId)
            .Field("placement", &RewardedAdReport::placement)
            .Field("advertisementId", &RewardedAdReport::advertisementId)
            .Field("buildNumber", &RewardedAdReport::buildNumber);
    }
};

struct InterstitialAdReport {
    std::string userId;
    std::string advertisementId;
    int buildNumber = 0;

    static void Describe(TypeBuilder<InterstitialAdReport>& type) {
        type.Field("userId", &InterstitialAdReport::userId)
            .Field("advertisementId", &InterstitialAdReport::advertisementId)
            .Field("buildNumber", &InterstitialAdReport::buildNumber);
    }
};

struct ReferrerReport {
    std::string referrer;
    int buildNumber = 0;

    static void Describe(TypeBuilder<ReferrerReport>& type) {
        type.Field("referrer", &ReferrerReport::referrer).Field("buildNumber", &ReferrerReport::buildNumber);
    }
};

struct AdReportResponse {
    static void Describe(TypeBuilder<AdReportResponse>&) {}
};

struct ReportReferrerResponse {
    int code = 0;

    static void Describe(TypeBuilder<ReportReferrerResponse>& type) {
        type.Field("code", &ReportReferrerResponse::code);
    }
};

/// Nobody waits for a report, and one that fails is not sent again.
template <class Response, class Report>
void Send(const IApp& app, const char* script, Report report) {
    // Changes Send's own copy, so a new kind of report needs a buildNumber field too.
    report.buildNumber = BootConfig::Main()->buildNumber;
    // Without a script manager the report is dropped silently.
    if (const Ref<ICloudScriptManager> scripts = app.GetModule<ICloudScriptManager>())
        scripts->ExecuteCloudScript<Response>(script, report, true);
}

} // namespace

void PlayfabAuthManager::ListenToAds() {
    if (const Ref<IAdsManager> ads = GetApp()->GetModule<IAdsManager>()) {
        ads->OnRewardedSuccessfully().Subscribe(Bind(this, &PlayfabAuthManager::ReportRewardedAd));
        ads->OnInterstitialWatched().Subscribe(Bind(this, &PlayfabAuthManager::ReportInterstitialAd));
    }
}

// An ad watched before there is a profile is not reported, since there would be no user id to
// give. A stored profile is enough, though the custom id stays empty until a login has been
// answered.
void PlayfabAuthManager::ReportRewardedAd(const std::string& placement) {
    if (profile_)
        Send<AdReportResponse>(*GetApp(), "ReportRewardedAd",
                               RewardedAdReport{profile_->Id(), placement, loggedInCustomId_});
}

void PlayfabAuthManager::ReportInterstitialAd() {
    if (profile_)
        Send<AdReportResponse>(*GetApp(), "ReportInterstitialAd",
                               InterstitialAdReport{profile_->Id(), loggedInCustomId_});
}

// Runs after each successful login, so the referrer is sent again every time, and the report
// itself names no user.
void PlayfabAuthManager::ReportInstallReferrer() {
    if (const Ref<IInstallReferrerProvider> provider = GetApp()->GetModule<IInstallReferrerProvider>()) {
        provider->GetReferrer().Done(Guard(this, [this](const ReferrerInfo& info) {
            Send<ReportReferrerResponse>(*GetApp(), "ReportInstallReferrer", ReferrerReport{info.referrer});
        }));
    }
}

} // namespace QuenvarFramework
