#pragma once

#include "dev-backend/Context.h"

/// The scripts that ExecuteCloudScript runs. Each answers its reply record, or throws a Refusal.
namespace DevBackend::Scripts {

// Wallet.cpp
Handler GetWallet, SpendKeplets;

// Progress.cpp
Handler GetProgressSummary, GetProgress, UploadProgress, ClaimQuestReward, ClaimAchievementReward, GetVersion;

// Raffle.cpp
Handler GetDailyLotteryData, RegisterDailyLottery, ClaimDailyLotteryReward;

// InstantGames.cpp
Handler GetInstantLotteries, EnrollInstantLottery, RollSlotMachine;

// Offers.cpp
Handler GetOfferWalls, AcceptOffer, ClaimOfferReward, DeleteOffer, CompleteOfferWallAction;

// Reports.cpp
Handler ReportRewardedAd, ReportInterstitialAd, ReportInstallReferrer, ReportRewardedAdRequest;

/// Brings the calling player one step closer to every instant lottery whose condition is of this type.
void AdvanceLotteryConditions(Context& context, const std::string& type);

} // namespace DevBackend::Scripts
