#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

#include <string>

namespace Platform {

struct InstallReferrerInfo {
    std::string referrer;
    Engine::DateTime clickTime = {};
    Engine::DateTime installTime = {};
    std::string error = {}; ///< Empty when all went well.
    bool isException = false;
};

/// A slot: what the default service answers.
struct InstallReferrerSettings {
    InstallReferrerInfo answer{.referrer = "utm_source=development&utm_medium=desktop"};
};

/// A slot: the service that knows which link led to this install. For the main thread.
class InstallReferrer : public Engine::Object {
public:
    static std::shared_ptr<InstallReferrer> CreateDefault();

    /// Raises `onCollected`: in a later frame the first time, and inside the call once the information is known.
    /// The referrer is never followed as a deep link.
    virtual void Fetch() = 0;

    Engine::Event<const InstallReferrerInfo&> onCollected;
};

} // namespace Platform
