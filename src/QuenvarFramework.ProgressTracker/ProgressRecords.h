#pragma once

#include "QuenvarFramework.Core/Modules/ModuleConfig.h"
#include "QuenvarFramework.Core/SharedData/Achievement.h"
#include "QuenvarFramework.Core/SharedData/Quest.h"

#include <map>

namespace QuenvarFramework {

using AchievementList = std::vector<std::shared_ptr<AchievementData>>;
using QuestList = std::vector<std::shared_ptr<QuestData>>;

template <class Config>
using ConfigMap = std::map<std::string, std::shared_ptr<Config>>;

/// The backend's title data of the same name overrides it at run time.
struct ProgressTrackerConfig final : ModuleConfig {
    static void Describe(TypeBuilder<ProgressTrackerConfig>& type);

    std::vector<std::shared_ptr<AchievementConfig>> achievements;
    std::vector<std::shared_ptr<QuestConfig>> quests;

    /// The title and the message of the reminder that a cooldown has ended.
    std::string questNotificationMessageKey = "daily_quest_notification_msg";
    std::string questNotificationDescKey = "daily_quest_notification_desc";
    int minDelayToShowQuestNotification = 300; ///< Seconds; a cooldown that ends sooner gets no reminder.
    int configSyncFrequencySeconds = 300;      ///< 0 turns the periodic sync off.
    bool checkLiveVersion = true;
};

/// All of the player's progress, as the device stores it. The server keeps the checksum and the total of the last
/// upload, so neither formula may change.
struct ProgressData {
    static void Describe(TypeBuilder<ProgressData>& type);

    /// The Base64 text of the MD5 digest of the record's JSON.
    std::string Checksum() const;

    /// Grows with any progress, which tells the newer of two records. It wraps in 32 bits.
    int Total(const ConfigMap<QuestConfig>& questConfigs) const;

    /// Whether some quest has been paid more often here than in `other`. The totals do not tell.
    bool HasClaimMissingFrom(const ProgressData& other) const;

    AchievementList achievements;
    QuestList quests;
};

/// Stored beside `ProgressData`, and never read back.
struct ProgressChecksum {
    static void Describe(TypeBuilder<ProgressChecksum>& type);

    std::string md5;
};

} // namespace QuenvarFramework
