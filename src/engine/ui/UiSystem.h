#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerRouter.h"

namespace Engine {

/// How a graphic stands on the screen, given everything above it.
struct Placement {
    Transform2D toScreen;
    Rect clip; ///< In pixels.
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

/// A slot: lays out, draws and hit-tests the canvases. A frame in which nothing changes costs it nothing.
class UiSystem : public Object {
public:
    struct Hit {
        Ref<SceneObject> object;
        bool interactable = false;
    };

    UiSystem();

    /// Every enabled graphic on an enabled canvas, from back to front. `visit` must not change the hierarchy.
    void VisitGraphics(const Action<Graphic&, const Placement&>& visit);

    /// The top-most graphic that catches the pointer at this pixel.
    Hit HitTest(Vector2 point);

    /// Does now what the layout phase would do.
    void RunLayout();

private:
    friend class Canvas;
    friend class UiElement;

    void Add(Canvas& canvas);
    void QueueLayout(UiElement& element) { layoutQueue_.emplace_back(&element); }
    void Draw(DrawList& list);

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<UiElement>> layoutQueue_;
    PointerRouter pointer_;
};

} // namespace Engine
