/*
 * Starts the tracker, repeats its sync at intervals and writes the progress to the device.
 * Start-up is a chain in which each step waits for the one before: load the configuration, load or
 * create the records, sync them, check the live version, and only then report ready. AutoSync then
 * repeats the configuration, the sync and the version check, and rests between rounds. Changes
 * reach the disk through a short delayed routine, while a pause stores at once.
 */
#include "QuenvarFramework.ProgressTracker/ProgressTracker.h"

#include "QuenvarFramework.Core/Contracts/ICloudConfigManager.h"
#include "QuenvarFramework.Core/Contracts/ICloudScriptManager.h"
#include "QuenvarFramework.Core/Contracts/IProgressRestoreHandler.h"
#include "QuenvarFramework.Core/Contracts/ISerializator.h"
#include "QuenvarFramework.Core/Contracts/ITimer.h"
#include "QuenvarFramework.Core/Contracts/IWalletManager.h"
#include "engine/base/Log.h"
#include "engine/base/Slot.h"
#include "engine/base/Text.h"
#include "engine/device/Device.h"

namespace QuenvarFramework {
namespace {

/// Storing waits for the disk, so the changes of this many seconds go together.
constexpr float StoreDelaySeconds = 1;

struct GetVersionRequest {
    static void Describe(TypeBuilder<GetVersionRequest>& type) { type.Field("bundleId", &GetVersionRequest::bundleId); }

    std::string bundleId;
};

struct GetVersionResponse {
    static void Describe(TypeBuilder<GetVersionResponse>& type) {
        type.Field("code", &GetVersionResponse::code).Field("version", &GetVersionResponse::version);
    }

    int code = 0;
    std::string version;
};

/// Versions are numbers, as the server holds them: "1.10" lies below "1.9".
bool IsLive(const CloudScriptResult<GetVersionResponse>& answer) {
    // A call that did not succeed counts as not live, whereas an answer that cannot be compared,
    // further down, counts as live.
    if (answer.code != CloudScriptResponseCode::OK)
        return false;
    const std::optional<double> live = ParseDouble(answer.reply.version);
    const std::optional<double> own = ParseDouble(Slot<Device>().Application().version);
    if (answer.reply.code != 200 || !live || !own)
        return true;
    Log::Info(Format("Live version: {0}, App version: {1}", *live, *own));
    // An app at 1.2 is live while the server says 1.2 or 1.3, and no longer when it says 1.1.
    return *own <= *live;
}

} // namespace

void ProgressTracker::Describe(TypeBuilder<ProgressTracker>& type) {
    // GetInitPromise fetches the three modules declared here, so the two lists must stay in step.
    type.Namespace("QuenvarFramework.ProgressTracker")
        .Base<BehaviourModule>()
        .Implements<IProgressTracker>()
        .Declare(Configurable::Of<ProgressTrackerConfig>())
        .Declare(DependsOnModules::Of<ICloudScriptManager, ICloudConfigManager, IWalletManager>());
}

// ---- Start-up

IPromise<> ProgressTracker::GetInitPromise() {
    cloudScriptManager_ = GetApp()->GetModule<ICloudScriptManager>();
    cloudConfigManager_ = GetApp()->GetModule<ICloudConfigManager>();
    walletManager_ = GetApp()->GetModule<IWalletManager>();
    if (const std::shared_ptr<ProgressTrackerConfig> authored = GetModuleConfig<ProgressTrackerConfig>())
        config_ = CloneRecord(*authored);
    // With the check on, the value starts as false and waits for CheckVersion. With it off, it is
    // true from the start.
    isLive_.SetValue(!config_->checkLiveVersion);

    const auto ready = Promise<>::Create();
    // The configuration comes before the local data, because a first start creates its records
    // from the configured lists.
    SyncConfig(Guard(this, [this, ready] {
        LoadLocalData();
        // No sooner: after a start that failed, a pause would store empty lists over the player's progress.
        GetApp()->Boot()->OnPaused().Subscribe(Bind(this, &ProgressTracker::OnPaused));
        SyncAndCheckVersion(Guard(this, [this, ready] {
            // The first round begins at once, and `ready` does not wait for it. Its sync is
            // skipped if the one just done began less than three seconds ago.
            AutoSync();
            ready.Resolve();
        }));
    }));
    return ready;
}

void ProgressTracker::SyncConfig(Action<> then) {
    // A failed load goes on as well: the maps are then built from what `config_` holds, and `then`
    // still runs.
    cloudConfigManager_->LoadConfig(config_).Always(Guard(this, [this, then = std::move(then)] {
        RebuildConfigMaps();
        then();
    }));
}

void ProgressTracker::RebuildConfigMaps() {
    const auto rebuild = [this](auto& map, const auto& configs, const std::string& complaint) {
        map.clear();
        for (const auto& config : configs) {
            // `emplace` keeps the entry that is already there, so of two configurations with one
            // id the first in the list counts and the second is only logged.
            if (!map.emplace(config->id, config).second)
                LogError(complaint + config->id);
        }
    };
    rebuild(quests_.configs, config_->quests, "Multiple quests with same id: ");
    rebuild(achievements_.configs, config_->achievements, "Multiple achievement with same id: ");
}

void ProgressTracker::LoadLocalData() {
    if (const std::shared_ptr<ProgressData> stored = GetApp()->Serializator()->Deserialize<ProgressData>()) {
        // Moves new contents into the same `localData_`. The lists in `achievements_` and
        // `quests_` are references to its members, so they remain valid.
        localData_ = std::move(*stored);
        return;
    }
    for (const std::shared_ptr<AchievementConfig>& achievement : config_->achievements)
        localData_.achievements.push_back(achievement->CreateAchievement());
    for (const std::shared_ptr<QuestConfig>& quest : config_->quests)
        localData_.quests.push_back(quest->CreateQuest());
    // Only a start without stored progress gets this far, so the restore handler is not asked
    // again once a record has been loaded.
    GetApp()->Ready().Done(Bind(this, &ProgressTracker::RestoreProgress));
}

void ProgressTracker::RestoreProgress() {
    if (const Ref<IProgressRestoreHandler> handler = Owner().GetComponent<IProgressRestoreHandler>()) {
        // A listener of the updates may report progress of its own, and so add to the lists.
        const ProgressData records = localData_;
        for (const std::shared_ptr<AchievementData>& data : records.achievements) {
            // Without a current step, the progress of the last step stands in, and 0 if there are
            // no steps.
            const int current = data->HasCurrentStep() ? data->GetCurrentStep().progress
                                : data->steps.empty()  ? 0
                                                       : data->steps.back().progress;
            // The handler is told the present amount and returns how much to add, not the new
            // total. With 0 or less nothing changes.
            IncrementAchievementLocally(data->id, handler->RestoreAchievements(data->id, current));
        }
        for (const std::shared_ptr<QuestData>& data : records.quests)
            IncrementQuestLocally(data->id, handler->RestoreQuests(data->id, data->progress));
    }
    // The start-up sync may have run moments ago. Without this reset SyncData could skip the call,
    // and the restored progress would wait for a later sync.
    lastSyncTime_.reset();
    SyncData();
}

// ---- Periodic work

void ProgressTracker::AutoSync() {
    // Read anew in each round, so a loaded configuration can change the interval or end the loop.
    if (config_->configSyncFrequencySeconds <= 0)
        return;
    // The wait starts when a round has finished, so rounds do not overlap and a slow one pushes
    // the next back.
    const Action<> rest = Guard(this, [this] {
        Log("AutoSync completed");
        const auto seconds = static_cast<float>(config_->configSyncFrequencySeconds);
        GetApp()->Timer()->WaitForUnscaled(seconds).Done(Bind(this, &ProgressTracker::AutoSync));
    });
    SyncConfig(Guard(this, [this, rest] { SyncAndCheckVersion(rest); }));
}

void ProgressTracker::SyncAndCheckVersion(Action<> then) {
    // `Always` on both calls lets `then` run after a failed version check too, which start-up and
    // the periodic sync rely on.
    SyncData().Always(Guard(this, [this, then = std::move(then)] { CheckVersion().Always(then); }));
}

IPromise<> ProgressTracker::CheckVersion() {
    if (!config_->checkLiveVersion)
        return Promise<>::Resolved();
    const GetVersionRequest request{Slot<Device>().Application().identifier};
    // A rejected call skips the handler, so `isLive_` keeps its last value.
    return cloudScriptManager_->ExecuteCloudScript<GetVersionResponse>("GetVersion", request)
        .Then(Guard(this, [this](const CloudScriptResult<GetVersionResponse>& answer) {
            // An observer that throws must not hold up the start-up, or end the periodic sync.
            RunLogged([&] { isLive_.SetValue(IsLive(answer)); });
        }));
}

// ---- Storage

void ProgressTracker::OnPaused() {
    // Wrapped so that a failure in the reminders does not keep the progress from being stored.
    RunLogged([this] { ScheduleQuestReminders(); });
    Store();
}

void ProgressTracker::Unload() {
    // A running routine means changes that are not yet written, and it would not get to write them
    // after the unload.
    if (pendingStore_.IsRunning())
        Store();
    BehaviourModule::Unload();
}

void ProgressTracker::StoreSoon() {
    // A running delay is not restarted: changes at 0 and 0.8 seconds are both written at 1 second,
    // and steady progress cannot put the store off forever.
    if (!pendingStore_.IsRunning())
        pendingStore_ = StartRoutine(StoreAfterDelay());
}

Routine ProgressTracker::StoreAfterDelay() {
    co_await RealSeconds(StoreDelaySeconds);
    Store();
}

void ProgressTracker::Store() {
    // After a direct call, as from a pause, the waiting routine would only write the same data a
    // second time.
    pendingStore_.Stop();
    const Ref<ISerializator> store = GetApp()->Serializator();
    store->Serialize(ProgressChecksum{localData_.Checksum()}, true);
    store->Serialize(localData_, true);
}

} // namespace QuenvarFramework
