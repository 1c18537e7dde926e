/*
 * Bridges the callback of the install-referrer service to promises. GetReferrer queues a request
 * and starts a fetch; the next answer settles all the requests queued by then, with the same info.
 */
#include "ads-analytics/QuenvarFramework.AndroidReferrerProvider/AndroidReferrerProvider.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Slot.h"

namespace QuenvarFramework {
namespace {

void Answer(const Promise<ReferrerInfo>& request, const Platform::InstallReferrerInfo& info) {
    Log::Info("AndroidReferrerProvider referrer: " + info.referrer);
    // A blank error is not enough: an empty referrer is rejected too, with "Empty referrer" as its
    // text.
    if (info.error.empty() && !info.referrer.empty())
        return request.Resolve({info.referrer, info.clickTime, info.installTime});
    Log::Error(Format("Deferred Deep Link Error!\n{0}\nIs Exception: {1}", info.error, info.isException));
    request.Reject(MakeError(info.error.empty() ? "Empty referrer" : info.error));
}

} // namespace

void AndroidReferrerProvider::Describe(TypeBuilder<AndroidReferrerProvider>& type) {
    type.Namespace("QuenvarFramework.AndroidReferrerProvider").Base<Module>().Implements<IInstallReferrerProvider>();
}

IPromise<ReferrerInfo> AndroidReferrerProvider::GetReferrer() {
    const auto request = Promise<ReferrerInfo>::Create();
    requests_.push_back(request);
    Platform::InstallReferrer& service = Slot<Platform::InstallReferrer>();
    service.onCollected.Resubscribe(Bind(this, &AndroidReferrerProvider::OnCollected));
    service.Fetch();
    return request;
}

void AndroidReferrerProvider::OnCollected(const Platform::InstallReferrerInfo& info) {
    Slot<Platform::InstallReferrer>().onCollected.Unsubscribe(Bind(this, &AndroidReferrerProvider::OnCollected));
    // The list is emptied before the first answer goes out, so a listener that calls GetReferrer
    // again adds to a new list and not to the one being walked.
    for (const Promise<ReferrerInfo>& request : std::exchange(requests_, {}))
        Answer(request, info);
}

} // namespace QuenvarFramework
