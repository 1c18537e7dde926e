#pragma once

#include "dev-backend/Context.h"

/// The calls under /Client/. Each answers the `data` of its envelope.
namespace DevBackend::Calls {

// Accounts.cpp
Handler LoginWithCustomId, LoginWithFacebook;
Handler LinkCustomId, LinkAndroidDeviceId, LinkIosDeviceId, LinkFacebookAccount, UnlinkFacebookAccount;
Handler UpdateUserTitleDisplayName, GetPlayerProfile;

// Data.cpp
Handler GetTitleData, GetUserData, UpdateUserData;

// Leaderboards.cpp
Handler UpdatePlayerStatistics, GetLeaderboard, GetFriendLeaderboard, GetLeaderboardAroundPlayer;

// CloudScript.cpp
Handler ExecuteCloudScript;

} // namespace DevBackend::Calls
