#pragma once

#include "engine/base/Delegate.h"
#include "platform/analytics/EventFile.h"

namespace Platform {

enum class AnalyticsStatus { Available, UnavailableNoStorage, UnavailableOther };

/// The member's name.
std::string ToString(AnalyticsStatus status);

/// The events, parameters and user properties that the service knows by itself.
namespace AnalyticsNames {

inline constexpr const char* EventSelectContent = "content_selected";
inline constexpr const char* EventSelectItem = "item_selected";
inline constexpr const char* EventLevelUp = "level_reached";
inline constexpr const char* ParameterLevel = "level";
inline constexpr const char* ParameterCharacter = "character";
inline constexpr const char* UserPropertySignUpMethod = "signed_up_with";

} // namespace AnalyticsNames

/// A slot: the general analytics service, for a game's own events. For the main thread.
/// The default one appends them to `FileName` in the data folder, each with the user's id and properties.
///
///     Slot<GameAnalytics>().LogEvent(AnalyticsNames::EventLevelUp, {{AnalyticsNames::ParameterLevel, 5}});
class GameAnalytics : public Engine::Object {
public:
    static constexpr std::string_view FileName = "analytics/game-events.jsonl";

    static std::shared_ptr<GameAnalytics> CreateDefault();

    /// Checks what the service needs, mends what it can, and answers in a later frame.
    virtual void CheckPrerequisites(Engine::Action<AnalyticsStatus> onAnswer) = 0;

    /// Off at first. While it is off, events are dropped.
    virtual void SetCollectionEnabled(bool enabled) = 0;

    virtual void SetUserId(std::string id) = 0;
    virtual void SetUserProperty(std::string name, std::string value) = 0;

    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
};

} // namespace Platform
