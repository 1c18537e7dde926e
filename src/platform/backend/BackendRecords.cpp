/*
 * Describes the records that answers are read into, and the parts that requests are made of, by
 * pairing each wire key with a member. BackendClient::Send passes the type of the Result along
 * with the call, and these descriptions tell the reflection how to fill it. Records nest: a login
 * answer can hold a payload, which can hold a profile and an account, which can hold Facebook
 * details. A key must keep the server's spelling, whatever the member is called.
 */
#include "platform/backend/BackendRecords.h"

#include "engine/reflection/TypeBuilder.h"

namespace Platform {

using Engine::TypeBuilder;

// The player's id has the key "PlayerId" here but "PlayFabId" in the account, login and
// leaderboard records.
void PlayerProfile::Describe(TypeBuilder<PlayerProfile>& type) {
    type.Field("PlayerId", &PlayerProfile::playerId)
        .Field("DisplayName", &PlayerProfile::displayName)
        .Field("AvatarUrl", &PlayerProfile::avatarUrl);
}

void FacebookInfo::Describe(TypeBuilder<FacebookInfo>& type) {
    type.Field("FacebookId", &FacebookInfo::facebookId).Field("FullName", &FacebookInfo::fullName);
}

// facebookInfo is optional, so an account without Facebook details differs from one whose details
// are empty strings.
void AccountInfo::Describe(TypeBuilder<AccountInfo>& type) {
    type.Field("PlayFabId", &AccountInfo::playFabId).Field("FacebookInfo", &AccountInfo::facebookInfo);
}

// Each flag asks for one field of InfoResultPayload: GetPlayerProfile for PlayerProfile,
// GetUserAccountInfo for AccountInfo.
void InfoRequestParameters::Describe(TypeBuilder<InfoRequestParameters>& type) {
    type.Field("GetPlayerProfile", &InfoRequestParameters::getPlayerProfile)
        .Field("GetUserAccountInfo", &InfoRequestParameters::getUserAccountInfo);
}

void InfoResultPayload::Describe(TypeBuilder<InfoResultPayload>& type) {
    type.Field("PlayerProfile", &InfoResultPayload::playerProfile)
        .Field("AccountInfo", &InfoResultPayload::accountInfo);
}

void UserDataRecord::Describe(TypeBuilder<UserDataRecord>& type) {
    type.Field("Value", &UserDataRecord::value);
}

void StatisticUpdate::Describe(TypeBuilder<StatisticUpdate>& type) {
    type.Field("StatisticName", &StatisticUpdate::statisticName).Field("Value", &StatisticUpdate::value);
}

void LeaderboardRow::Describe(TypeBuilder<LeaderboardRow>& type) {
    type.Field("PlayFabId", &LeaderboardRow::playFabId)
        .Field("DisplayName", &LeaderboardRow::displayName)
        .Field("StatValue", &LeaderboardRow::statValue)
        .Field("Position", &LeaderboardRow::position)
        .Field("Profile", &LeaderboardRow::profile);
}

void ScriptError::Describe(TypeBuilder<ScriptError>& type) {
    type.Field("Error", &ScriptError::error).Field("Message", &ScriptError::message);
}

// Calls such as the link requests have nothing to report, but Send still needs a described type as
// their Result.
void EmptyResult::Describe(TypeBuilder<EmptyResult>&) {}

void LoginResult::Describe(TypeBuilder<LoginResult>& type) {
    type.Field("PlayFabId", &LoginResult::playFabId)
        .Field("NewlyCreated", &LoginResult::newlyCreated)
        .Field("InfoResultPayload", &LoginResult::infoResultPayload);
}

void UpdateUserTitleDisplayNameResult::Describe(TypeBuilder<UpdateUserTitleDisplayNameResult>& type) {
    type.Field("DisplayName", &UpdateUserTitleDisplayNameResult::displayName);
}

void GetPlayerProfileResult::Describe(TypeBuilder<GetPlayerProfileResult>& type) {
    type.Field("PlayerProfile", &GetPlayerProfileResult::playerProfile);
}

void GetTitleDataResult::Describe(TypeBuilder<GetTitleDataResult>& type) {
    type.Field("Data", &GetTitleDataResult::data);
}

// Each value is an object here, as in {"Data":{"save":{"Value":"7"}}}, where title data has the
// bare string, as in {"Data":{"save":"7"}}.
void GetUserDataResult::Describe(TypeBuilder<GetUserDataResult>& type) {
    type.Field("Data", &GetUserDataResult::data);
}

void UpdateUserDataResult::Describe(TypeBuilder<UpdateUserDataResult>& type) {
    type.Field("DataVersion", &UpdateUserDataResult::dataVersion);
}

void LeaderboardResult::Describe(TypeBuilder<LeaderboardResult>& type) {
    type.Field("Leaderboard", &LeaderboardResult::leaderboard);
}

// FunctionResult stays raw JSON because its shape depends on the script, so the caller decodes it.
void ExecuteCloudScriptResult::Describe(TypeBuilder<ExecuteCloudScriptResult>& type) {
    type.Field("FunctionName", &ExecuteCloudScriptResult::functionName)
        .Field("FunctionResult", &ExecuteCloudScriptResult::functionResult)
        .Field("Error", &ExecuteCloudScriptResult::error);
}

} // namespace Platform
