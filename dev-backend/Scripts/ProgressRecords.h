#pragma once

#include "dev-backend/Configuration.h"
#include "dev-backend/Input.h"

namespace DevBackend::Scripts {

// The client's progress records. Their JSON has the client's keys in the client's order, for the checksum is of it.

struct QuestData {
    static QuestData Read(const Input& in);
    json::object ToJson() const;

    std::int64_t unlockTimestamp;
    std::string id;
    bool rewardClaimed;
    int progress;
    int completedTimesAmount;
};

struct AchievementData {
    struct Step {
        bool rewardClaimed;
        int progress;
    };

    static AchievementData Read(const Input& in);
    json::object ToJson() const;

    std::vector<Step> steps;
    int currentStep;
    std::string id;
};

/// What UploadProgress takes and GetProgress answers.
struct Progress {
    static Progress Read(const Input& in);
    json::object ToJson() const;

    /// Sets the total and the checksum to what a client that holds these records computes.
    void Summarise(const Configuration& config);

    std::vector<AchievementData> achievements;
    std::vector<QuestData> quests;
    int totalProgress;
    std::string md5;
    std::string bundle;
    int version;
};

} // namespace DevBackend::Scripts
