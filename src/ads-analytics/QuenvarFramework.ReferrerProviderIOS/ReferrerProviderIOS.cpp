/*
 * Answers with a promise that is already resolved, so no request is kept. Both times come from one
 * reading of the clock and are equal.
 */
#include "ads-analytics/QuenvarFramework.ReferrerProviderIOS/ReferrerProviderIOS.h"

#include "engine/base/Time.h"

namespace QuenvarFramework {

void ReferrerProviderIOS::Describe(TypeBuilder<ReferrerProviderIOS>& type) {
    type.Namespace("QuenvarFramework.ReferrerProviderIOS").Base<Module>().Implements<IInstallReferrerProvider>();
}

IPromise<ReferrerInfo> ReferrerProviderIOS::GetReferrer() {
    const DateTime now = Time::UtcNow();
    return Promise<ReferrerInfo>::Resolved({"organic", now, now});
}

} // namespace QuenvarFramework
