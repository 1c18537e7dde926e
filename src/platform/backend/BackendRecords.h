#pragma once

#include "engine/reflection/Codec.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// What the backend's calls answer, and the parts that requests and answers are made of.
namespace Platform {

struct PlayerProfile {
    static void Describe(Engine::TypeBuilder<PlayerProfile>& type);

    std::string playerId;
    std::string displayName;
    std::string avatarUrl;
};

struct FacebookInfo {
    static void Describe(Engine::TypeBuilder<FacebookInfo>& type);

    std::string facebookId;
    std::string fullName;
};

struct AccountInfo {
    static void Describe(Engine::TypeBuilder<AccountInfo>& type);

    std::string playFabId;
    std::optional<FacebookInfo> facebookInfo;
};

/// Which parts of an `InfoResultPayload` a login asks for.
struct InfoRequestParameters {
    static void Describe(Engine::TypeBuilder<InfoRequestParameters>& type);

    bool getPlayerProfile = false;
    bool getUserAccountInfo = false;
};

struct InfoResultPayload {
    static void Describe(Engine::TypeBuilder<InfoResultPayload>& type);

    std::optional<PlayerProfile> playerProfile;
    std::optional<AccountInfo> accountInfo;
};

struct UserDataRecord {
    static void Describe(Engine::TypeBuilder<UserDataRecord>& type);

    std::string value;
};

struct StatisticUpdate {
    static void Describe(Engine::TypeBuilder<StatisticUpdate>& type);

    std::string statisticName;
    int value = 0;
};

struct LeaderboardRow {
    static void Describe(Engine::TypeBuilder<LeaderboardRow>& type);

    std::string playFabId;
    std::string displayName;
    int statValue = 0;
    /// From 0.
    int position = 0;
    std::optional<PlayerProfile> profile;
};

struct ScriptError {
    static void Describe(Engine::TypeBuilder<ScriptError>& type);

    /// "CloudScriptNotFound", or "JavascriptException" for a script that failed.
    std::string error;
    std::string message;
};

struct EmptyResult {
    static void Describe(Engine::TypeBuilder<EmptyResult>& type);
};

/// The session ticket is not here: it stays inside the client, so a logged result cannot give it away.
struct LoginResult {
    static void Describe(Engine::TypeBuilder<LoginResult>& type);

    std::string playFabId;
    bool newlyCreated = false;
    std::optional<InfoResultPayload> infoResultPayload;
};

struct UpdateUserTitleDisplayNameResult {
    static void Describe(Engine::TypeBuilder<UpdateUserTitleDisplayNameResult>& type);

    std::string displayName;
};

struct GetPlayerProfileResult {
    static void Describe(Engine::TypeBuilder<GetPlayerProfileResult>& type);

    PlayerProfile playerProfile;
};

/// A key that the backend does not have is left out.
struct GetTitleDataResult {
    static void Describe(Engine::TypeBuilder<GetTitleDataResult>& type);

    std::map<std::string, std::string> data;
};

/// A key that the player does not have is left out.
struct GetUserDataResult {
    static void Describe(Engine::TypeBuilder<GetUserDataResult>& type);

    std::map<std::string, UserDataRecord> data;
};

struct UpdateUserDataResult {
    static void Describe(Engine::TypeBuilder<UpdateUserDataResult>& type);

    std::int64_t dataVersion = 0;
};

struct LeaderboardResult {
    static void Describe(Engine::TypeBuilder<LeaderboardResult>& type);

    std::vector<LeaderboardRow> leaderboard;
};

struct ExecuteCloudScriptResult {
    static void Describe(Engine::TypeBuilder<ExecuteCloudScriptResult>& type);

    std::string functionName;
    /// Empty when the script returned nothing.
    Engine::RawJson functionResult;
    std::optional<ScriptError> error;
};

} // namespace Platform
