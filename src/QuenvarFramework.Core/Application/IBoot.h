#pragma once

#include "QuenvarFramework.Core/Promises/IPromise.h"

namespace QuenvarFramework {

/// Speaks for the process. Its pause, resume and focus events come only while the application is initialised.
class IBoot {
public:
    virtual ~IBoot() = default;

    /// Hides a pause within the next second, and its resume: for a screen that the application opens itself.
    virtual void IgnoreNextPauseEvent() = 0;

    /// Unloads the application and makes it anew. Resolves when the new one has initialised.
    virtual IPromise<> Restart() = 0;

    /// Quitting raises it too.
    virtual Event<>& OnPaused() = 0;
    virtual Event<>& OnResumed() = 0;
    virtual Event<>& OnInitialized() = 0;
    virtual Event<bool>& OnFocused() = 0;
};

} // namespace QuenvarFramework
