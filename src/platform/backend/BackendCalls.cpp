/*
 * Gives each request record its wire form by pairing key names with members. BackendClient::Send
 * runs a record through ToJson to make the body of the call, so the strings here are part of the
 * protocol with the server, while a member may be renamed as long as its pointer follows. A member
 * without a Field line is unknown to the reflection and would not reach the server. The name of
 * the call is not set here but comes from Call in the record.
 */
#include "platform/backend/BackendCalls.h"

#include "engine/reflection/TypeBuilder.h"

namespace Platform {

using Engine::TypeBuilder;

void LoginWithCustomIdRequest::Describe(TypeBuilder<LoginWithCustomIdRequest>& type) {
    type.Field("TitleId", &LoginWithCustomIdRequest::titleId)
        .Field("CustomId", &LoginWithCustomIdRequest::customId)
        .Field("CreateAccount", &LoginWithCustomIdRequest::createAccount)
        .Field("InfoRequestParameters", &LoginWithCustomIdRequest::infoRequestParameters);
}

void LoginWithFacebookRequest::Describe(TypeBuilder<LoginWithFacebookRequest>& type) {
    type.Field("TitleId", &LoginWithFacebookRequest::titleId)
        .Field("AccessToken", &LoginWithFacebookRequest::accessToken)
        .Field("InfoRequestParameters", &LoginWithFacebookRequest::infoRequestParameters);
}

void LinkCustomIdRequest::Describe(TypeBuilder<LinkCustomIdRequest>& type) {
    type.Field("CustomId", &LinkCustomIdRequest::customId);
}

void LinkFacebookAccountRequest::Describe(TypeBuilder<LinkFacebookAccountRequest>& type) {
    type.Field("AccessToken", &LinkFacebookAccountRequest::accessToken);
}

// There is nothing to send, but Send turns every request into JSON the same way, so this one needs
// a description too.
void UnlinkFacebookAccountRequest::Describe(TypeBuilder<UnlinkFacebookAccountRequest>&) {}

// The two device calls use different keys for like values: the id is "AndroidDeviceId" here and
// "DeviceId" for iOS, and the device is "AndroidDevice" here and "DeviceModel" there.
void LinkAndroidDeviceIdRequest::Describe(TypeBuilder<LinkAndroidDeviceIdRequest>& type) {
    type.Field("AndroidDeviceId", &LinkAndroidDeviceIdRequest::androidDeviceId)
        .Field("AndroidDevice", &LinkAndroidDeviceIdRequest::androidDevice)
        .Field("OS", &LinkAndroidDeviceIdRequest::os);
}

void LinkIosDeviceIdRequest::Describe(TypeBuilder<LinkIosDeviceIdRequest>& type) {
    type.Field("DeviceId", &LinkIosDeviceIdRequest::deviceId)
        .Field("DeviceModel", &LinkIosDeviceIdRequest::deviceModel)
        .Field("OS", &LinkIosDeviceIdRequest::os);
}

void UpdateUserTitleDisplayNameRequest::Describe(TypeBuilder<UpdateUserTitleDisplayNameRequest>& type) {
    type.Field("DisplayName", &UpdateUserTitleDisplayNameRequest::displayName);
}

void GetPlayerProfileRequest::Describe(TypeBuilder<GetPlayerProfileRequest>& type) {
    type.Field("PlayFabId", &GetPlayerProfileRequest::playFabId);
}

void GetTitleDataRequest::Describe(TypeBuilder<GetTitleDataRequest>& type) {
    type.Field("Keys", &GetTitleDataRequest::keys);
}

void GetUserDataRequest::Describe(TypeBuilder<GetUserDataRequest>& type) {
    type.Field("Keys", &GetUserDataRequest::keys);
}

// Data is a map of strings, so a structured value must be turned into text first. The one
// permission goes with all the keys of the call.
void UpdateUserDataRequest::Describe(TypeBuilder<UpdateUserDataRequest>& type) {
    type.Field("Data", &UpdateUserDataRequest::data).Field("Permission", &UpdateUserDataRequest::permission);
}

void UpdatePlayerStatisticsRequest::Describe(TypeBuilder<UpdatePlayerStatisticsRequest>& type) {
    type.Field("Statistics", &UpdatePlayerStatisticsRequest::statistics);
}

void GetLeaderboardRequest::Describe(TypeBuilder<GetLeaderboardRequest>& type) {
    type.Field("StatisticName", &GetLeaderboardRequest::statisticName)
        .Field("StartPosition", &GetLeaderboardRequest::startPosition)
        .Field("MaxResultsCount", &GetLeaderboardRequest::maxResultsCount)
        .Field("Version", &GetLeaderboardRequest::version);
}

void GetFriendLeaderboardRequest::Describe(TypeBuilder<GetFriendLeaderboardRequest>& type) {
    type.Field("StatisticName", &GetFriendLeaderboardRequest::statisticName)
        .Field("StartPosition", &GetFriendLeaderboardRequest::startPosition)
        .Field("MaxResultsCount", &GetFriendLeaderboardRequest::maxResultsCount)
        .Field("Version", &GetFriendLeaderboardRequest::version)
        .Field("IncludeFacebookFriends", &GetFriendLeaderboardRequest::includeFacebookFriends);
}

// There is no "StartPosition", unlike in the other two leaderboard calls: the player's own place
// decides which rows come back.
void GetLeaderboardAroundPlayerRequest::Describe(TypeBuilder<GetLeaderboardAroundPlayerRequest>& type) {
    type.Field("StatisticName", &GetLeaderboardAroundPlayerRequest::statisticName)
        .Field("MaxResultsCount", &GetLeaderboardAroundPlayerRequest::maxResultsCount)
        .Field("Version", &GetLeaderboardAroundPlayerRequest::version);
}

// functionParameter is already JSON text when it gets here, which is why callers pass even a bare
// string through ToJson.
void ExecuteCloudScriptRequest::Describe(TypeBuilder<ExecuteCloudScriptRequest>& type) {
    type.Field("FunctionName", &ExecuteCloudScriptRequest::functionName)
        .Field("FunctionParameter", &ExecuteCloudScriptRequest::functionParameter)
        .Field("GeneratePlayStreamEvent", &ExecuteCloudScriptRequest::generatePlayStreamEvent)
        .Field("RevisionSelection", &ExecuteCloudScriptRequest::revisionSelection);
}

} // namespace Platform
