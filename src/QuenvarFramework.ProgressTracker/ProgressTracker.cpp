/*
 * Answers queries about quests and achievements, adds progress to them and claims their rewards
 * through a server script. Both kinds run through the same templates, which join a configuration
 * and a record by id. An increment changes the record in place, schedules a store, raises the
 * update event and then asks for a sync. A claim sends a copy of the record and puts the server's
 * version in its place once the reply arrives. Records can therefore be swapped between a request
 * and its answer, so code that runs later searches by id again.
 */
#include "QuenvarFramework.ProgressTracker/ProgressTracker.h"

#include "QuenvarFramework.Core/Application/BootConfig.h"
#include "QuenvarFramework.Core/Contracts/ICloudScriptManager.h"
#include "QuenvarFramework.Core/Contracts/INotificationsManager.h"
#include "QuenvarFramework.Core/Contracts/IServerTime.h"
#include "QuenvarFramework.Core/Contracts/IWalletManager.h"
#include "QuenvarFramework.Core/SharedData/Wallet.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Slot.h"
#include "engine/device/Device.h"

#include <algorithm>

namespace QuenvarFramework {
namespace {

template <class Data>
struct ClaimRequest {
    static void Describe(TypeBuilder<ClaimRequest>& type) {
        type.Field("data", &ClaimRequest::data)
            .Field("version", &ClaimRequest::version)
            .Field("bundle", &ClaimRequest::bundle);
    }

    Data data;
    int version = 0;
    std::string bundle;
};

// `code` stays at 500 unless the reply sets it, so a reply without one does not pass for a
// success. The record and the wallet are optional, and Claim applies whichever of them came.
template <class Data>
struct ClaimResponse {
    static void Describe(TypeBuilder<ClaimResponse>& type) {
        // The script names the record after its kind, so the field name follows `Data`.
        type.Field("code", &ClaimResponse::code)
            .Field(std::same_as<Data, QuestData> ? "quest" : "achievement", &ClaimResponse::record)
            .Field("wallet", &ClaimResponse::wallet);
    }

    int code = 500;
    std::optional<Data> record;
    std::optional<Wallet> wallet;
};

IPromise<> NotFound(const std::string& id) {
    return Promise<>::Rejected(MakeError(ErrorKind::NotFound, id));
}

// Looks at `config` only when there is a `data`. FindItem and ListItems both keep to that: an item
// with a record also has its configuration.
template <class Config, class Data>
ProgressItemStatus StatusOf(const ProgressItem<Config, Data>& item) {
    return item.data ? item.data->GetStatus(*item.config) : ProgressItemStatus::Obsolete;
}

// Adds `carry` to the current step and, with `allowOvershoot`, passes the surplus on to the next
// ones. With targets 10 and 25, a start amount of 0 and a progress of 7, adding 8 fills the first
// step to 10 and leaves the second at 5. Without `allowOvershoot` the surplus of 5 is dropped and
// the first step stays current.
void AdvanceSteps(AchievementData& data, const AchievementConfig& config, int carry) {
    // A `currentStep` outside the configured steps leaves the record as it is, and the check also
    // keeps the index below in range.
    while (data.currentStep >= 0 && data.currentStep < std::ssize(config.steps)) {
        // Also for a record from the server that lacks its step, which could otherwise never move again.
        while (!data.HasCurrentStep())
            data.steps.push_back({.progress = config.steps[data.steps.size()].startAmount});

        const int target = config.steps[static_cast<std::size_t>(data.currentStep)].targetAmount;
        int& progress = data.GetCurrentStep().progress;
        // Saturating, so that a huge amount ends at the target and does not wrap to a negative
        // progress.
        const int reached = SaturatingAdd(progress, carry);
        progress = std::min(reached, target);
        carry = SaturatingSubtract(reached, target);
        // A step that lands exactly on its target has no carry and stays current. The last step is
        // never left, so `currentStep` keeps pointing at a configured step.
        if (carry < 1 || !config.allowOvershoot || data.currentStep == std::ssize(config.steps) - 1)
            return;
        ++data.currentStep;
    }
}

} // namespace

// ---- Queries

template <class Config, class Data>
ProgressItem<Config, Data> ProgressTracker::FindItem(const Kind<Config, Data>& kind, const std::string& id) const {
    // The record is looked up only once the configuration is found, so callers need to test just
    // `data` before they use both. The log names the half that is missing.
    const std::shared_ptr<Config> config = kind.FindConfig(id);
    const std::shared_ptr<Data> data = config ? kind.FindData(id) : nullptr;
    if (!data)
        LogError(Format("Cannot find {0} {1} with id '{2}'!", kind.name, config ? "data" : "config", id));
    return {config, data, {}};
}

template <class Config, class Data>
std::vector<ProgressItem<Config, Data>> ProgressTracker::ListItems(Kind<Config, Data>& kind) {
    std::vector<ProgressItem<Config, Data>> items;
    for (const std::shared_ptr<Data>& data : kind.records) {
        // The claim action keeps the id and looks the record up when it runs, so it still works
        // after a sync has replaced the record.
        if (const std::shared_ptr<Config> config = kind.FindConfig(data->id))
            items.push_back({config, data, Guard(this, [this, &kind, data] { return Claim(kind, data->id); })});
    }
    return items;
}

IPromise<std::vector<AchievementItem>> ProgressTracker::GetAchievements() {
    return Promise<std::vector<AchievementItem>>::Resolved(ListItems(achievements_));
}

IPromise<std::vector<QuestItem>> ProgressTracker::GetQuests() {
    return Promise<std::vector<QuestItem>>::Resolved(ListItems(quests_));
}

std::shared_ptr<QuestConfig> ProgressTracker::GetQuestConfig(const std::string& id) const {
    return quests_.FindConfig(id);
}

std::shared_ptr<AchievementConfig> ProgressTracker::GetAchievementConfig(const std::string& id) const {
    return achievements_.FindConfig(id);
}

std::shared_ptr<QuestData> ProgressTracker::FindQuestData(const std::string& id) const {
    return quests_.FindData(id);
}

ProgressItemStatus ProgressTracker::GetQuestStatus(const std::string& id) {
    return StatusOf(FindItem(quests_, id));
}

ProgressItemStatus ProgressTracker::GetAchievementStatus(const std::string& id) {
    return StatusOf(FindItem(achievements_, id));
}

ProgressAmount ProgressTracker::GetQuestProgress(const std::string& id) {
    const QuestItem item = FindItem(quests_, id);
    // -1 marks an id without a record or a configuration, as 0 is a real progress.
    return item.data ? item.data->GetProgress(*item.config) : ProgressAmount{-1, -1};
}

AchievementProgress ProgressTracker::GetAchievementProgress(const std::string& id) {
    const AchievementItem item = FindItem(achievements_, id);
    if (!item.data)
        return {-1, -1, -1};
    const auto [current, target] = item.data->GetProgress(*item.config);
    return {current, target, item.data->currentStep};
}

Duration ProgressTracker::GetQuestCooldown(const std::string& id) {
    const QuestItem item = FindItem(quests_, id);
    // An unknown quest reports no time left.
    const std::int64_t seconds = item.data ? GetApp()->ServerTime()->GetSecondsLeft(item.data->unlockTimestamp) : 0;
    return Duration::FromSeconds(static_cast<double>(seconds));
}

RewardAvailability ProgressTracker::IsAnyRewardAvailable() {
    const auto completed = [](const auto& item) { return StatusOf(item) == ProgressItemStatus::Completed; };
    // Quests go first: once one is completed, the achievements are not examined, and only this
    // result sets `quest`.
    if (std::ranges::any_of(ListItems(quests_), completed))
        return {.available = true, .quest = true};
    return {.available = std::ranges::any_of(ListItems(achievements_), completed)};
}

// ---- Increments

IPromise<> ProgressTracker::IncrementQuest(const std::string& id, int amount) {
    // Only a missing record rejects the promise. An amount that IncrementQuestLocally turns down
    // still resolves it.
    if (!quests_.FindData(id))
        return NotFound(id);
    IncrementQuestLocally(id, amount);
    // The promise does not wait for the sync, and SyncData skips calls that follow the last one
    // too closely.
    SyncData();
    return Promise<>::Resolved();
}

IPromise<> ProgressTracker::IncrementAchievement(const std::string& id, int amount) {
    if (!achievements_.FindData(id))
        return NotFound(id);
    IncrementAchievementLocally(id, amount);
    SyncData();
    return Promise<>::Resolved();
}

// Changes the record without a sync, so that RestoreProgress can add to many records and sync once
// at the end.
void ProgressTracker::IncrementQuestLocally(const std::string& id, int amount) {
    if (amount <= 0)
        return;
    const std::shared_ptr<QuestConfig> config = quests_.FindConfig(id);
    const std::shared_ptr<QuestData> data = quests_.FindData(id);
    if (!config || !data)
        return LogError(Format("Cannot increment quest with id '{0}'! Doesn't exist", id));
    if (const ProgressItemStatus status = data->GetStatus(*config); status != ProgressItemStatus::Active)
        return LogError(Format("Cannot increment quest with id '{0}'! Current status is {1}", id, EnumName(status)));
    // Progress stops at the target: 8 of 10 plus 5 gives 10, and the rest is lost.
    data->progress = std::min(SaturatingAdd(data->progress, amount), config->targetAmount);
    StoreSoon();
    quests_.onUpdated.Raise(data);
}

void ProgressTracker::IncrementAchievementLocally(const std::string& id, int amount) {
    if (amount <= 0)
        return;
    // FindItem has already logged the reason when there is no `data`.
    const AchievementItem item = FindItem(achievements_, id);
    if (!item.data)
        return;
    AdvanceSteps(*item.data, *item.config, amount);
    StoreSoon();
    achievements_.onUpdated.Raise(item.data);
}

// ---- Claims

template <class Config, class Data>
IPromise<> ProgressTracker::Claim(Kind<Config, Data>& kind, const std::string& id) {
    const std::shared_ptr<Data> data = kind.FindData(id);
    if (!data)
        return NotFound(id);

    using Reply = std::optional<ClaimResponse<Data>>;
    // The whole record goes along as it stands now; progress made while the request is under way
    // is not in it.
    const ClaimRequest<Data> request{*data, BootConfig::Main()->buildNumber, Slot<Device>().Application().identifier};
    const auto result = Promise<>::Create();
    cloudScriptManager_->ExecuteCloudScript<Reply>(Format("Claim{0}Reward", kind.name), request, true)
        .Done(Guard(this, [this, &kind, id, result](const CloudScriptResult<Reply>& answer) {
            const Reply& reply = answer.reply;
            // Two codes count here: this one tells whether the call worked, and the one inside the
            // reply tells what the script decided.
            if (answer.code != CloudScriptResponseCode::OK)
                return result.Reject(MakeError(EnumName(answer.code)));
            if (!reply || reply->code != 200)
                return result.Reject(MakeError(reply ? std::to_string(reply->code) : "Invalid response"));

            // The balance comes first, so that a view that redraws on the update already shows it.
            if (reply->wallet)
                walletManager_->ForceRefresh(reply->wallet->pyxaCredits);
            // Searched again, because a download may have replaced the list since the request
            // left. If the record is gone, the claim still resolves, but nothing is stored or
            // announced.
            const auto entry = std::ranges::find(kind.records, id, &Data::id);
            if (reply->record && entry != kind.records.end()) {
                // A new object takes the place of the old one, so whoever still holds the old
                // pointer sees the state before the claim. The local `record` keeps the new one
                // alive even if a listener changes the list.
                const std::shared_ptr<Data> record = *entry = std::make_shared<Data>(*reply->record);
                StoreSoon();
                kind.onUpdated.Raise(record);
            }
            result.Resolve();
        }));
    // Rejections of `result` also reach the listeners of `onClaimError_`. An unknown id returned
    // earlier and does not raise it.
    return result.Then({}, Guard(this, [this](const ErrorPtr& error) { onClaimError_.Raise(error); }));
}

IPromise<> ProgressTracker::ClaimQuestReward(const std::string& id) {
    return Claim(quests_, id);
}

IPromise<> ProgressTracker::ClaimAchievementReward(const std::string& id) {
    return Claim(achievements_, id);
}

void ProgressTracker::RefreshCredits() {
    walletManager_->Refresh();
}

void ProgressTracker::ScheduleQuestReminders() {
    const Ref<INotificationsManager> notifications = GetApp()->GetModule<INotificationsManager>();
    if (!notifications)
        return;
    for (const QuestItem& quest : ListItems(quests_)) {
        const std::int64_t delay = GetApp()->ServerTime()->GetSecondsLeft(quest.data->unlockTimestamp);
        // The delay must exceed the minimum: at the default of 300, a quest with 300 seconds left
        // gets no reminder and one with 301 does.
        if (StatusOf(quest) == ProgressItemStatus::OnCooldown && delay > config_->minDelayToShowQuestNotification)
            notifications->ScheduleDefault(config_->questNotificationMessageKey, config_->questNotificationDescKey,
                                           delay, {});
    }
}

void ProgressTracker::Log(std::string_view message) const {
    if (config_->enableDebugLog)
        Engine::Log::Info(Format("PROGRESS TRACKER: {0}", message));
}

// Errors depend on `enableDebugLog` just as plain messages do.
void ProgressTracker::LogError(std::string_view message) const {
    if (config_->enableDebugLog)
        Engine::Log::Error(Format("PROGRESS TRACKER: {0}", message));
}

} // namespace QuenvarFramework
