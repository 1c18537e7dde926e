/*
 * Sends menu, click, advertisement and level events to the analytics service. The first frame
 * starts an availability check, whose callback configures the service and opens the gate that
 * Report tests. The reporting methods go through Report, so they can be called at any time, but
 * events sent before the gate opens are lost, not queued.
 */
#include "Services/FireBase.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"

namespace ExampleGame {

using Platform::AnalyticsStatus;
using Platform::GameAnalytics;
namespace Names = Platform::AnalyticsNames;

void FireBase::OnFirstFrame() {
    Slot<GameAnalytics>().CheckPrerequisites(Bind(this, &FireBase::Initialize));
}

void FireBase::Initialize(AnalyticsStatus dependencyStatus) {
    // Any other status leaves initialized_ false, so later reports are dropped for the life of
    // this component.
    if (dependencyStatus != AnalyticsStatus::Available) {
        Log::Error("Could not resolve all Firebase dependencies: " + ToString(dependencyStatus));
        return;
    }
    GameAnalytics& service = Slot<GameAnalytics>();
    Log::Info("Enabling data collection.");
    service.SetCollectionEnabled(true);
    Log::Info("Set user properties.");
    service.SetUserProperty(Names::UserPropertySignUpMethod, "Google");
    service.SetUserId("Pelmora_User_" + Slot<Device>().UniqueId());
    // Set only after collection, the user property and the user id, so no game event can precede
    // them.
    initialized_ = true;

    // A sample event, which shows that the service is connected.
    service.LogEvent(
        Names::EventLevelUp,
        {{Names::ParameterLevel, 5}, {Names::ParameterCharacter, "duckling"}, {"hit_accuracy", double{3.14F}}});
}

// Each opening is logged twice, under a standard event name and under the game's own, with the
// same value.
void FireBase::OpenMenu(const std::string& name) const {
    Report(Names::EventSelectContent, "Menu", name);
    Report("MENUS", "OpenMenu", name);
}

void FireBase::ButtonClick(const std::string& name) const {
    Report(Names::EventSelectItem, "ClickOn", name);
    Report("CLICKS", "ClickOn", name);
}

void FireBase::InterestialAdRequest() const {
    Report("InterestialAdRequest", "RequestAd", "Requested");
}

// The level becomes part of the parameter's name: level 3 with 12 pairs sends the parameter
// "Level3" with the value "TotalCount: 12".
void FireBase::ReportLevel(std::string_view event, int level, int totalpar) const {
    Report(event, Format("Level{0}", level), Format("TotalCount: {0}", totalpar));
}

void FireBase::Report(std::string_view event, const std::string& parameter, const std::string& value) const {
    if (initialized_)
        Slot<GameAnalytics>().LogEvent(event, {{parameter, value}});
}

void FireBaseHelper::Describe(TypeBuilder<FireBaseHelper>& type) {
    type.Base<Component>()
        .Method("OpenMenu", &FireBaseHelper::OpenMenu)
        .Method("ButtonClick", &FireBaseHelper::ButtonClick);
}

} // namespace ExampleGame
