/*
 * Measures how long rewarded-ad loads take and reports the totals to a cloud script. A request
 * event opens currentRequest_ and starts one timer per threshold; a loaded or failed event closes
 * it, adds thresholds the timers missed and may send a report. The totals in counts_ shrink only
 * when the server acknowledges them, so a failed report is carried into the next one.
 */
#include "ads-analytics/QuenvarFramework.AdsLogger/AdsLogger.h"

#include "QuenvarFramework.Core/Application/BootConfig.h"
#include "QuenvarFramework.Core/Contracts/IAdsManager.h"
#include "QuenvarFramework.Core/Contracts/IServerTime.h"
#include "QuenvarFramework.Core/Contracts/ITimer.h"

namespace QuenvarFramework {
namespace {

constexpr std::int64_t ReportFrequency = 125;

struct LatencyReport {
    int requests = 0;
    int timeout10Sec = 0;
    int timeout20Sec = 0;
    int timeout30Sec = 0;
    int timeout60Sec = 0;
    int buildNumber = 0;

    static void Describe(TypeBuilder<LatencyReport>& type) {
        type.Field("requests", &LatencyReport::requests)
            .Field("timeout10Sec", &LatencyReport::timeout10Sec)
            .Field("timeout20Sec", &LatencyReport::timeout20Sec)
            .Field("timeout30Sec", &LatencyReport::timeout30Sec)
            .Field("timeout60Sec", &LatencyReport::timeout60Sec)
            .Field("buildNumber", &LatencyReport::buildNumber);
    }
};

} // namespace

void AdsLogger::Describe(TypeBuilder<AdsLogger>& type) {
    // The two modules are declared as dependencies because GetInitPromise uses both without a null
    // check.
    type.Namespace("QuenvarFramework.AdsLogger")
        .Base<Module>()
        .Implements<IAdsLogger>()
        .Declare(DependsOnModules::Of<IAdsManager, ICloudScriptManager>());
}

IPromise<> AdsLogger::GetInitPromise() {
    cloudScript_ = GetApp()->GetModule<ICloudScriptManager>();
    const Ref<IAdsManager> ads = GetApp()->GetModule<IAdsManager>();
    ads->OnRewardedAdRequested().Subscribe(Bind(this, &AdsLogger::AdsManagerOnOnRewardedAdRequested));
    ads->OnRewardedAdLoaded().Subscribe(Bind(this, &AdsLogger::AdsManagerOnOnRewardedAdLoaded));
    ads->OnRewardedAdLoadingFailed().Subscribe(Bind(this, &AdsLogger::AdsManagerOnOnRewardedAdLoadingFailed));
    // Counts as a report, so the first real one goes out no sooner than 125 seconds after the
    // start.
    lastReportTime_ = Now();
    return Promise<>::Resolved();
}

void AdsLogger::AdsManagerOnOnRewardedAdRequested() {
    const int id = autoId_++;
    // Replaces any request still open. The old one's timers keep running, but CheckTimeout finds
    // another id and ignores them.
    currentRequest_ = AdRequest{Now(), id};
    ++counts_.requests;
    for (std::size_t i = 0; i < Thresholds.size(); ++i) {
        const auto seconds = static_cast<float>(Thresholds[i]);
        GetApp()->Timer()->WaitForUnscaled(seconds).Done(Guard(this, [this, id, i] { CheckTimeout(id, i); }));
    }
}

void AdsLogger::EndTiming() {
    if (!currentRequest_)
        return;
    // The timers stand still while the device sleeps; the clock does not.
    const std::int64_t elapsed = Now() - currentRequest_->startTime;
    // Must run before the reset below, since CheckTimeout needs the open request. A load that took
    // 25 seconds counts as late for 10 and for 20, but not for 30.
    for (std::size_t i = 0; i < Thresholds.size(); ++i) {
        if (elapsed > Thresholds[i])
            CheckTimeout(currentRequest_->id, i);
    }
    currentRequest_.reset();
    TryReportAds();
}

void AdsLogger::CheckTimeout(int id, std::size_t threshold) {
    // The flag keeps a threshold from being counted twice when both its timer and EndTiming reach
    // it.
    if (currentRequest_ && currentRequest_->id == id && !std::exchange(currentRequest_->counted[threshold], true))
        ++counts_.late[threshold];
}

void AdsLogger::TryReportAds() {
    if (Now() - lastReportTime_ < ReportFrequency || counts_.requests == 0)
        return;
    lastReportTime_ = Now();

    // A copy, because new loads may be counted before the answer comes. If 4 requests are sent and
    // the total has grown to 6, the acknowledgement leaves 2.
    const Counts sent = counts_;
    // The names follow the order of Thresholds, so a change to that array has to be repeated here
    // and in LatencyReport.
    const auto& [after10, after20, after30, after60] = sent.late;
    const LatencyReport report{sent.requests, after10, after20, after30, after60, BootConfig::Main()->buildNumber};
    cloudScript_->ExecuteCloudScript<CloudScriptResponse>("ReportRewardedAdRequest", report)
        .Done(Guard(this, [this, sent](const CloudScriptResult<CloudScriptResponse>& result) {
            if (result.code == CloudScriptResponseCode::OK)
                Subtract(sent);
        }));
}

// Never below zero: an answer may be so late that the next report has carried the same counts.
void AdsLogger::Subtract(const Counts& acknowledged) {
    // For example, 5 requests are sent, 2 more follow, and the next report carries 7. Once that
    // one is acknowledged the total is 0, and the late answer for the 5 leaves it at 0 instead of
    // -5.
    counts_.requests = std::max(0, counts_.requests - acknowledged.requests);
    for (std::size_t i = 0; i < Thresholds.size(); ++i)
        counts_.late[i] = std::max(0, counts_.late[i] - acknowledged.late[i]);
}

std::int64_t AdsLogger::Now() const {
    return GetApp()->ServerTime()->Now().Value();
}

} // namespace QuenvarFramework
