/*
 * Puts an on-off flag in front of an EventFile as the default event reporter. Creating the
 * activator component turns on whichever reporter the slot holds, and the interface has no call to
 * turn it off.
 */
#include "platform/analytics/EventReporter.h"

#include "engine/base/Slot.h"
#include "engine/reflection/TypeBuilder.h"
#include "platform/analytics/EventFile.h"

namespace Platform {

using namespace Engine;

namespace {

class FileEventReporter final : public EventReporter {
public:
    void Activate() override { active_ = true; }

    // No lists are passed, so a line holds just the time and the name.
    void ReportEvent(std::string_view name) override {
        if (active_)
            file_.Append(name);
    }

private:
    EventFile file_{std::string(FileName)};
    bool active_ = false;
};

} // namespace

std::shared_ptr<EventReporter> EventReporter::CreateDefault() {
    return std::make_shared<FileEventReporter>();
}

void EventReporterActivator::Describe(TypeBuilder<EventReporterActivator>& type) {
    type.Base<Component>();
}

void EventReporterActivator::OnCreate() {
    Slot<EventReporter>().Activate();
}

} // namespace Platform
