/*
 * Gathers the type registrations of the SDK and of the libraries it builds on into one call. The
 * libraries register through functions of their own, and the SDK's types follow under the name
 * "VantrelSDK".
 */
#include "VantrelSDK/RegisterTypes.h"

#include "QuenvarFramework.Playfab/RegisterTypes.h"
#include "QuenvarFramework.ProgressTracker/RegisterTypes.h"
#include "QuenvarFramework.RateUsManager/RegisterTypes.h"
#include "QuenvarFramework.WalletManager/RegisterTypes.h"
#include "VantrelSDK/CompleteQuestForAdButton.h"
#include "VantrelSDK/FortuneWheel/FortuneWheelReward.h"
#include "VantrelSDK/FortuneWheel/FortuneWheelWindow.h"
#include "VantrelSDK/FortuneWheel/ShowFortuneWheelButton.h"
#include "VantrelSDK/Lotteries/LotteryConfig.h"
#include "VantrelSDK/ModuleManifest.h"
#include "VantrelSDK/VantrelApp.h"
#include "VantrelSDK/VantrelBootstrap.h"
#include "VantrelSDK/VantrelConfig.h"
#include "ads-analytics/QuenvarFramework.PrivacyPolicy/RegisterTypes.h"
#include "ads-analytics/RegisterTypes.h"
#include "services/RegisterTypes.h"

namespace VantrelSDK {

void RegisterSdkTypes() {
    RegisterServiceTypes();
    RegisterRateUsTypes();
    RegisterPlayfabTypes();
    RegisterWalletTypes();
    RegisterPrivacyTypes();
    RegisterProgressTrackerTypes();
    RegisterAdsAnalyticsTypes();
    // A type of the SDK that reflection must find by registration belongs in one of these lists;
    // having a Describe does not put it there. Of the lottery rules, only the root LotteryConfig
    // is named.
    TypeRegistry::Add<VantrelAppBoot, ModuleManifest, VantrelConfig, VantrelBootstrap>("VantrelSDK");
    TypeRegistry::Add<CompleteQuestForAdButton>("VantrelSDK");
    TypeRegistry::Add<LotteryConfig, FortuneWheelWindow, FortuneWheelReward, ShowFortuneWheelButton>("VantrelSDK");
}

} // namespace VantrelSDK
