#pragma once

namespace QuenvarFramework {

void RegisterAdsAnalyticsTypes();

} // namespace QuenvarFramework
