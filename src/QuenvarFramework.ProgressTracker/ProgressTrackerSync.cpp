/*
 * Brings the device's progress and the server's into agreement. SyncData asks for a summary, stops
 * if the checksums match, and otherwise lets the totals choose between Download and Upload. One
 * promise is handed along the chain, and whichever handler ends the sync resolves it, after errors
 * too. Play goes on between a request and its answer, so the handlers work with the local data as
 * it is when the answer arrives.
 */
#include "QuenvarFramework.ProgressTracker/ProgressTracker.h"

#include "QuenvarFramework.Core/Application/BootConfig.h"
#include "QuenvarFramework.Core/Contracts/ICloudScriptManager.h"
#include "engine/base/Slot.h"
#include "engine/base/Time.h"
#include "engine/device/Device.h"

namespace QuenvarFramework {
namespace {

// After a sync at 10 seconds, a call at 12.9 is skipped and one at 13 goes through.
constexpr double MinSecondsBetweenSyncs = 3;

struct GetSummaryResponse {
    static void Describe(TypeBuilder<GetSummaryResponse>& type) {
        type.Field("totalProgress", &GetSummaryResponse::totalProgress).Field("md5", &GetSummaryResponse::md5);
    }

    int totalProgress = 0;
    std::string md5;
};

/// The reply of a download, and the argument of an upload.
struct GetProgressDataResponse {
    static void Describe(TypeBuilder<GetProgressDataResponse>& type) {
        type.Field("achievements", &GetProgressDataResponse::achievements)
            .Field("quests", &GetProgressDataResponse::quests)
            .Field("totalProgress", &GetProgressDataResponse::totalProgress)
            .Field("md5", &GetProgressDataResponse::md5)
            .Field("bundle", &GetProgressDataResponse::bundle)
            .Field("version", &GetProgressDataResponse::version);
    }

    // Optional, so that an answer without a list can be told from one with an empty list. Download
    // takes over nothing unless both are there.
    std::optional<AchievementList> achievements;
    std::optional<QuestList> quests;
    // Filled in for an upload. Download does not read it and works the total out from the lists
    // with the local configurations.
    int totalProgress = 0;
    std::string md5;
    std::string bundle;
    int version = 0;
};

struct UploadProgressResponse {
    static void Describe(TypeBuilder<UploadProgressResponse>& type) {
        type.Field("code", &UploadProgressResponse::code);
    }

    int code = 500;
};

} // namespace

// Resolves `synced` only when the call fails. After an answer that is the task of `onAnswer`,
// which must do it on every path, or those waiting for the sync would wait forever.
template <class Reply, class Args, class Handler>
void ProgressTracker::RunSyncScript(const char* script, const Args& args, const Promise<>& synced, Handler onAnswer) {
    cloudScriptManager_->ExecuteCloudScript<Reply>(script, args)
        .Then(Guard(this, std::move(onAnswer)), Guard(this, [this, synced](const ErrorPtr& error) {
                  LogError("SyncData error: " + error->Message());
                  synced.Resolve();
              }));
}

IPromise<> ProgressTracker::SyncData() {
    // A skipped call resolves at once, so its caller cannot tell it from a finished sync.
    if (lastSyncTime_ && Time::UnscaledElapsed() - *lastSyncTime_ < MinSecondsBetweenSyncs)
        return Promise<>::Resolved();
    // Set before the request, so a sync that fails counts towards the limit as well.
    lastSyncTime_ = Time::UnscaledElapsed();
    // Done before the comparison, so that the checksum and the total already cover newly
    // configured entries.
    AddMissingRecords();

    const auto synced = Promise<>::Create();
    const auto onSummary = [this, synced](const CloudScriptResult<GetSummaryResponse>& summary) {
        if (summary.code != CloudScriptResponseCode::OK || summary.reply.md5 == localData_.Checksum())
            return synced.Resolve();
        // A total of 0 is a player of whom the server holds nothing.
        const std::int64_t cloud = summary.reply.totalProgress;
        // Against a cloud total of 40, a local total of 42 uploads, while 41 or less asks for the
        // download. Download compares again before it replaces anything, so a local 41 is kept.
        if (cloud != 0 && LocalTotal() - cloud <= 1)
            Download(synced);
        else
            Upload(synced);
    };
    RunSyncScript<GetSummaryResponse>("GetProgressSummary", nullptr, synced, onSummary);
    return synced;
}

void ProgressTracker::AddMissingRecords() {
    // The arrays give the order, and the maps say which of two entries with one id counts.
    for (const std::shared_ptr<QuestConfig>& listed : config_->quests) {
        const std::shared_ptr<QuestConfig> quest = quests_.FindConfig(listed->id);
        // Quests are added only with `autoStart`, achievements without such a condition. `quests_`
        // reads the same list that is added to here, so a second entry with the same id finds the
        // new record and adds none.
        if (quest && quest->autoStart && !quests_.FindData(quest->id))
            localData_.quests.push_back(quest->CreateQuest());
    }
    for (const std::shared_ptr<AchievementConfig>& listed : config_->achievements) {
        const std::shared_ptr<AchievementConfig> achievement = achievements_.FindConfig(listed->id);
        if (achievement && !achievements_.FindData(achievement->id))
            localData_.achievements.push_back(achievement->CreateAchievement());
    }
}

void ProgressTracker::Download(const Promise<>& synced) {
    Log("Getting progress from cloud...");
    const auto onAnswer = [this, synced](const CloudScriptResult<GetProgressDataResponse>& answer) {
        if (answer.code == CloudScriptResponseCode::OK && answer.reply.achievements && answer.reply.quests) {
            ProgressData downloaded{*answer.reply.achievements, *answer.reply.quests};
            // Against the total of this moment: the player has played on while the answer was under way.
            // A quest's claim leaves the total as it was, and an upload that crossed it has stored the unpaid quest.
            const int total = downloaded.Total(quests_.configs);
            // With equal totals, a quest paid three times here and twice in the download keeps the
            // local data, since taking the download would undo the third claim.
            if (total > LocalTotal() || (total == LocalTotal() && !localData_.HasClaimMissingFrom(downloaded))) {
                Log("Downloaded progress from cloud");
                // The contents are replaced but the list objects stay, because `quests_` and
                // `achievements_` refer to them.
                localData_ = std::move(downloaded);
                StoreSoon();
            }
        }
        synced.Resolve();
    };
    RunSyncScript<GetProgressDataResponse>("GetProgress", nullptr, synced, onAnswer);
}

void ProgressTracker::Upload(const Promise<>& synced) {
    // The lists, the total and the checksum are taken in one go, so they describe the same state.
    // The server's next summary is compared with this total and checksum.
    const GetProgressDataResponse progress{.achievements = localData_.achievements,
                                           .quests = localData_.quests,
                                           .totalProgress = LocalTotal(),
                                           .md5 = localData_.Checksum(),
                                           .bundle = Slot<Device>().Application().identifier,
                                           .version = BootConfig::Main()->buildNumber};
    // Nothing local changes on either outcome. After a failure the checksums still differ, so a
    // later sync compares again.
    const auto onAnswer = [this, synced](const CloudScriptResult<UploadProgressResponse>& answer) {
        if (answer.code == CloudScriptResponseCode::OK)
            Log("Uploaded local progress to cloud");
        else
            Log(Format("Uploaded local progress to cloud failed: {0}", EnumName(answer.code)));
        synced.Resolve();
    };
    RunSyncScript<UploadProgressResponse>("UploadProgress", progress, synced, onAnswer);
}

} // namespace QuenvarFramework
