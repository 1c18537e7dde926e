/*
 * Registers one setting and a dependency on the timer module; the analytics calls fall through to
 * the empty bodies of the base.
 */
#include "ads-analytics/QuenvarFramework.Facebook/FacebookAnalytics.h"

#include "QuenvarFramework.Core/Contracts/ITimer.h"

namespace QuenvarFramework {

void FacebookAnalytics::Describe(TypeBuilder<FacebookAnalytics>& type) {
    type.Namespace("QuenvarFramework.Facebook")
        .Base<AnalyticsWrapper>()
        .Field("logCustomEvents", &FacebookAnalytics::logCustomEvents_)
        .Declare(DependsOnModules::Of<ITimer>());
}

} // namespace QuenvarFramework
