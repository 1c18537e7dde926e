#pragma once

#include "QuenvarFramework.Core/EngineNames.h"

namespace Engine {
class RectTransform;
}

namespace QuenvarFramework {

/// The strip that the window manager shows with the full-screen windows that ask for it.
class ITopBar {
public:
    virtual ~ITopBar() = default;

    virtual void Init() = 0;
    virtual bool IsShown() const = 0;
    virtual void SetShown(bool shown) = 0;
    virtual Ref<RectTransform> GetRectTransform() const = 0;
};

} // namespace QuenvarFramework
