/*
 * Defines the typed requests that BackendClient::Send accepts. Send reads Call for the name, turns
 * the record into JSON through Describe and hands the answer to the handler as a Result, so a new
 * call needs all three members and a Result that is described as well. The records are plain
 * aggregates that the caller fills, as in GetUserDataRequest{{"save"}}, which makes the order of
 * their fields matter to such callers. A login comes first, because calls that need a session are
 * refused when there is none.
 */
#pragma once

#include "platform/backend/BackendRecords.h"

// One request record for each call of the backend. `Call` is its name on the wire and `Result` what it answers.
namespace Platform {

struct LoginWithCustomIdRequest {
    static constexpr const char* Call = "LoginWithCustomID";
    using Result = LoginResult;
    static void Describe(Engine::TypeBuilder<LoginWithCustomIdRequest>& type);

    std::string titleId;
    std::string customId;
    // Off by default, so a plain login does not ask for a new account. When it is on,
    // LoginResult::newlyCreated tells a fresh account from an old one.
    bool createAccount = false;
    // Both flags start off; what is asked for here comes back in LoginResult::infoResultPayload.
    InfoRequestParameters infoRequestParameters;
};

/// Reaches the account that the social account is linked to; it never creates one.
struct LoginWithFacebookRequest {
    static constexpr const char* Call = "LoginWithFacebook";
    using Result = LoginResult;
    static void Describe(Engine::TypeBuilder<LoginWithFacebookRequest>& type);

    std::string titleId;
    std::string accessToken;
    InfoRequestParameters infoRequestParameters;
};

struct LinkCustomIdRequest {
    static constexpr const char* Call = "LinkCustomID";
    using Result = EmptyResult;
    static void Describe(Engine::TypeBuilder<LinkCustomIdRequest>& type);

    std::string customId;
};

struct LinkFacebookAccountRequest {
    static constexpr const char* Call = "LinkFacebookAccount";
    using Result = EmptyResult;
    static void Describe(Engine::TypeBuilder<LinkFacebookAccountRequest>& type);

    std::string accessToken;
};

// Carries no data: the session says whose link to remove.
struct UnlinkFacebookAccountRequest {
    static constexpr const char* Call = "UnlinkFacebookAccount";
    using Result = EmptyResult;
    static void Describe(Engine::TypeBuilder<UnlinkFacebookAccountRequest>& type);
};

struct LinkAndroidDeviceIdRequest {
    static constexpr const char* Call = "LinkAndroidDeviceID";
    using Result = EmptyResult;
    static void Describe(Engine::TypeBuilder<LinkAndroidDeviceIdRequest>& type);

    std::string androidDeviceId;
    std::string androidDevice;
    std::string os;
};

struct LinkIosDeviceIdRequest {
    static constexpr const char* Call = "LinkIOSDeviceID";
    using Result = EmptyResult;
    static void Describe(Engine::TypeBuilder<LinkIosDeviceIdRequest>& type);

    std::string deviceId;
    std::string deviceModel;
    std::string os;
};

struct UpdateUserTitleDisplayNameRequest {
    static constexpr const char* Call = "UpdateUserTitleDisplayName";
    using Result = UpdateUserTitleDisplayNameResult;
    static void Describe(Engine::TypeBuilder<UpdateUserTitleDisplayNameRequest>& type);

    /// 3 to 25 characters.
    std::string displayName;
};

struct GetPlayerProfileRequest {
    static constexpr const char* Call = "GetPlayerProfile";
    using Result = GetPlayerProfileResult;
    static void Describe(Engine::TypeBuilder<GetPlayerProfileRequest>& type);

    std::string playFabId;
};

struct GetTitleDataRequest {
    static constexpr const char* Call = "GetTitleData";
    using Result = GetTitleDataResult;
    static void Describe(Engine::TypeBuilder<GetTitleDataRequest>& type);

    // A key the title does not have is no error: asking for "a" and "b" when only "a" exists gives
    // a map with one entry.
    std::vector<std::string> keys;
};

struct GetUserDataRequest {
    static constexpr const char* Call = "GetUserData";
    using Result = GetUserDataResult;
    static void Describe(Engine::TypeBuilder<GetUserDataRequest>& type);

    // Look each key up in the answer before using it, since one that was never saved is missing,
    // not empty.
    std::vector<std::string> keys;
};

struct UpdateUserDataRequest {
    static constexpr const char* Call = "UpdateUserData";
    using Result = UpdateUserDataResult;
    static void Describe(Engine::TypeBuilder<UpdateUserDataRequest>& type);

    // Values are plain strings; read back, each is wrapped in a UserDataRecord.
    std::map<std::string, std::string> data;
    /// "Private" or "Public".
    std::string permission = "Private";
};

struct UpdatePlayerStatisticsRequest {
    static constexpr const char* Call = "UpdatePlayerStatistics";
    using Result = EmptyResult;
    static void Describe(Engine::TypeBuilder<UpdatePlayerStatisticsRequest>& type);

    std::vector<StatisticUpdate> statistics;
};

struct GetLeaderboardRequest {
    static constexpr const char* Call = "GetLeaderboard";
    using Result = LeaderboardResult;
    static void Describe(Engine::TypeBuilder<GetLeaderboardRequest>& type);

    std::string statisticName;
    // Counted from 0, as LeaderboardRow::position is: 20 with a maxResultsCount of 10 asks for
    // positions 20 to 29.
    int startPosition = 0;
    /// At most 100.
    int maxResultsCount = 10;
    int version = 0;
};

/// The player and their friends, ranked among themselves.
struct GetFriendLeaderboardRequest {
    static constexpr const char* Call = "GetFriendLeaderboard";
    using Result = LeaderboardResult;
    static void Describe(Engine::TypeBuilder<GetFriendLeaderboardRequest>& type);

    std::string statisticName;
    int startPosition = 0;
    /// At most 100.
    int maxResultsCount = 10;
    int version = 0;
    // Friends known through Facebook are not asked for unless this is set.
    bool includeFacebookFriends = false;
};

/// Answers no rows for a player who has no value of the statistic.
struct GetLeaderboardAroundPlayerRequest {
    static constexpr const char* Call = "GetLeaderboardAroundPlayer";
    using Result = LeaderboardResult;
    static void Describe(Engine::TypeBuilder<GetLeaderboardAroundPlayerRequest>& type);

    std::string statisticName;
    /// At most 100.
    int maxResultsCount = 10;
    int version = 0;
};

// A script that fails is still an answer: it reaches onResult with ExecuteCloudScriptResult::error
// set, so a caller must check that as well as handle onError.
struct ExecuteCloudScriptRequest {
    static constexpr const char* Call = "ExecuteCloudScript";
    using Result = ExecuteCloudScriptResult;
    static void Describe(Engine::TypeBuilder<ExecuteCloudScriptRequest>& type);

    std::string functionName;
    /// `{ToJson(record)}`, `{ToJson(text)}` for a bare string, or empty for no argument.
    Engine::RawJson functionParameter;
    bool generatePlayStreamEvent = false;
    /// "Live" or "Latest".
    std::string revisionSelection = "Live";
};

} // namespace Platform
