#pragma once

#include "QuenvarFramework.ProgressTracker/ProgressTracker.h"
#include "QuenvarFramework.ProgressTracker/RegisterTypes.h"
#include "engine/base/Slot.h"
#include "engine/reflection/Json.h"
#include "engine/storage/Preferences.h"
#include "support/cloud/CloudTest.h"

#include <gmock/gmock.h>

#include <map>

/// The tracker with its log on. Its quests and achievements are those of the development backend's title data.
class TrackerTest : public Support::CloudTest {
protected:
    using FakeHttp = Support::FakeHttp;

    TrackerTest() {
        QuenvarFramework::RegisterProgressTrackerTypes();
        AddModule("ProgressTracker", "IProgressTracker", Configure(""));
    }

    void OnLaunch() override {
        CloudTest::OnLaunch();
        http->script = [this](const Engine::HttpRequest& request) {
            for (const auto& [name, fate] : fates) {
                if (request.body.find('"' + name + '"') != std::string::npos)
                    return fate;
            }
            return FakeHttp::Fate();
        };
    }

    std::string Configure(const std::string& members) const {
        return WriteConfig("ProgressTrackerConfig",
                           R"("enableDebugLog": true)" + (members.empty() ? "" : "," + members));
    }

    /// Stands in for the backend's title data.
    void TuneRemotely(const std::string& json) {
        fates["ProgressTrackerConfig"] = FakeHttp::Answer(
            200, R"({"code": 200, "data": {"Data": {"ProgressTrackerConfig": )" + Engine::ToJson(json) + "}}}");
    }

    void Reply(const std::string& script, const std::string& json) { fates[script] = FakeHttp::ScriptResult(json); }
    int Calls(const std::string& script) const { return http->Count('"' + script + '"'); }

    static Engine::Ref<QuenvarFramework::IProgressTracker> Tracker() {
        return Module<QuenvarFramework::IProgressTracker>();
    }
    static int Progress(const std::string& quest) { return Tracker()->GetQuestProgress(quest).current; }
    static std::string Stored(const std::string& key) { return Engine::Slot<Engine::Preferences>().GetString(key); }
    static void Store(const std::string& json) { Engine::Slot<Engine::Preferences>().SetString("ProgressData", json); }

    /// Waits the throttle out, and lets a sync run its course.
    void Sync() {
        StepFor(3.5, 0.5);
        Tracker()->IncrementQuest("test_quest", 0);
        Step(5);
    }

    /// What becomes of the requests that name a script or a key.
    std::map<std::string, FakeHttp::Fate> fates;
};
