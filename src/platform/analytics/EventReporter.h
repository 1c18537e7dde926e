#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace Platform {

/// A slot: the event-reporting service, which takes events by name alone. For the main thread.
/// The default one appends them to `FileName` in the data folder.
class EventReporter : public Engine::Object {
public:
    static constexpr std::string_view FileName = "analytics/events.jsonl";

    static std::shared_ptr<EventReporter> CreateDefault();

    /// Events that come before this are dropped.
    virtual void Activate() = 0;

    virtual void ReportEvent(std::string_view name) = 0;
};

/// The service's own component: it activates the service when it is created.
class EventReporterActivator : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EventReporterActivator>& type);

private:
    void OnCreate() override;
};

} // namespace Platform
