#include "platform/referrer/InstallReferrer.h"

#include "engine/scene/Runtime.h"

namespace Platform {

using namespace Engine;

namespace {

class ConfiguredReferrer final : public InstallReferrer {
public:
    void Fetch() override {
        if (collected_)
            onCollected.Raise(*collected_);
        else
            Answers().Resubscribe(Bind(this, &ConfiguredReferrer::Collect));
    }

private:
    static Event<>& Answers() { return Runtime::Current().On(FramePhase::Answers); }

    void Collect() {
        Answers().Unsubscribe(Bind(this, &ConfiguredReferrer::Collect));
        collected_ = Slot<InstallReferrerSettings>().answer;
        onCollected.Raise(*collected_);
    }

    std::optional<InstallReferrerInfo> collected_;
};

} // namespace

std::shared_ptr<InstallReferrer> InstallReferrer::CreateDefault() {
    return std::make_shared<ConfiguredReferrer>();
}

} // namespace Platform
