#pragma once

#include "engine/base/Delegate.h"

#include <string>

namespace Engine {

/// A slot: what only a window system can do for the `DesktopDevice`. A window fills it in; in a headless run the
/// delegates are empty and do nothing.
struct DesktopServices {
    Action<const std::string&> setClipboardText;

    /// Gets only links that `Device::OpenLink` has checked. It must not pass them through a shell.
    Action<const std::string&> openLink;

    Action<bool> keepScreenAwake;
};

} // namespace Engine
