#pragma once

#include "QuenvarFramework.Core/EngineNames.h"

namespace Engine {
class Canvas;
template <class E>
class EnumBuilder;
} // namespace Engine

namespace QuenvarFramework {

/// The root canvas under which a window lives.
enum class CanvasType { Window, HUD };

void Describe(EnumBuilder<CanvasType>& type);

/// The canvas that holds the windows of one `CanvasType`.
class IRootCanvas {
public:
    virtual ~IRootCanvas() = default;

    virtual Ref<Canvas> GetCanvas() const = 0;
};

} // namespace QuenvarFramework
