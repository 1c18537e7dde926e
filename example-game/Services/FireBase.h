#pragma once

#include "Services/Singleton.h"
#include "platform/analytics/GameAnalytics.h"

namespace ExampleGame {

/// Reports the game's own events to the general analytics service. It lives with its scene. A report that comes before
/// the service has said that it is available is dropped.
class FireBase final : public Singleton<FireBase> {
public:
    void OpenMenu(const std::string& name) const;
    void ButtonClick(const std::string& name) const;

    /// `totalpar` is the number of pairs merged in the level.
    void WinLevel(int level, int totalpar) const { ReportLevel("WinLevel", level, totalpar); }
    void LoseLevel(int level, int totalpar) const { ReportLevel("LoseLevel", level, totalpar); }

    void InterestialAdRequest() const;

private:
    void OnFirstFrame() override;
    void Initialize(Platform::AnalyticsStatus dependencyStatus);
    void ReportLevel(std::string_view event, int level, int totalpar) const;
    void Report(std::string_view event, const std::string& parameter, const std::string& value) const;

    bool initialized_ = false;
};

/// Lets a button report a menu or a click, by the name of an object.
class FireBaseHelper final : public Component {
public:
    static void Describe(TypeBuilder<FireBaseHelper>& type);

    void OpenMenu(const Ref<SceneObject>& name) { FireBase::Instance()->OpenMenu(name->Name()); }
    void ButtonClick(const Ref<SceneObject>& name) { FireBase::Instance()->ButtonClick(name->Name()); }
};

} // namespace ExampleGame
