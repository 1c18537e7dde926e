/*
 * Keeps the default analytics service on disk: events go through an EventFile together with the
 * user's current properties. Properties are stored even while collection is off, so they join the
 * first event logged after it is switched on. Prerequisite checks are queued and answered in the
 * frame's Answers phase.
 */
#include "platform/analytics/GameAnalytics.h"

#include "engine/base/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/DataFiles.h"

#include <algorithm>

namespace Platform {

using namespace Engine;

namespace {

AnalyticsStatus CheckStorage() {
    try {
        // Appending an empty string tries the real file without adding anything to it.
        DataFiles::Append(GameAnalytics::FileName, "");
        return AnalyticsStatus::Available;
    } catch (const Error&) {
        return AnalyticsStatus::UnavailableNoStorage;
    }
}

class FileGameAnalytics final : public GameAnalytics {
public:
    FileGameAnalytics() {
        Runtime::Current().On(FramePhase::Answers).Subscribe(Bind(this, &FileGameAnalytics::Answer));
    }

    void CheckPrerequisites(Action<AnalyticsStatus> onAnswer) override { asking_.push_back(std::move(onAnswer)); }
    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    // The id shares the property list, so this call and a property named "id" overwrite each
    // other.
    void SetUserId(std::string id) override { SetUserProperty("id", std::move(id)); }

    void SetUserProperty(std::string name, std::string value) override {
        // A known name is updated in place: setting "level" to 1 and then 2 leaves one entry with
        // 2, so the user object gets no repeated key.
        const auto known = std::ranges::find(user_, name, &EventParameter::name);
        if (known != user_.end())
            known->value = std::move(value);
        else
            user_.push_back({std::move(name), std::move(value)});
    }

    void LogEvent(std::string_view name, const EventParameters& parameters) override {
        if (collecting_)
            file_.Append(name, parameters, user_);
    }

private:
    void Answer() {
        // The queue is emptied before the handlers run, so a handler that asks again joins a fresh
        // list and is answered the next time, without disturbing this loop.
        for (const Action<AnalyticsStatus>& onAnswer : std::exchange(asking_, {}))
            RunLogged([&] { onAnswer(CheckStorage()); });
    }

    EventFile file_{std::string(FileName)};
    EventParameters user_;
    std::vector<Action<AnalyticsStatus>> asking_;
    bool collecting_ = false;
};

} // namespace

std::string ToString(AnalyticsStatus status) {
    switch (status) {
    case AnalyticsStatus::Available: return "Available";
    case AnalyticsStatus::UnavailableNoStorage: return "UnavailableNoStorage";
    case AnalyticsStatus::UnavailableOther: break;
    }
    return "UnavailableOther";
}

std::shared_ptr<GameAnalytics> GameAnalytics::CreateDefault() {
    return std::make_shared<FileGameAnalytics>();
}

} // namespace Platform
