#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Vector.h"

namespace Engine {

class DrawList;

/// A slot: the surface that the game is shown on. A window keeps its size up to date; without one, anybody may set it.
class Screen {
public:
    /// In pixels.
    Vector2 Size() const { return size_; }

    void SetSize(Vector2 size) {
        if (size == size_ || size.x < 1 || size.y < 1)
            return;
        size_ = size;
        resized.Raise();
    }

    Event<> resized;

    /// Asks for the picture, which is painted over the 3D scene. The list starts empty, and handlers add to it from
    /// back to front. Only a window raises it, so a headless run rasterises nothing.
    Event<DrawList&> drawing;

    /// What shows where nothing is drawn.
    Color background{0.09F, 0.06F, 0.2F};

private:
    Vector2 size_{540, 960};
};

} // namespace Engine
