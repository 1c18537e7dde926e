#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Pointer.h"

namespace Engine {

class UiSystem;
struct Touch;

/// Turns a frame's touches and wheel into the events of Pointer.h.
class PointerRouter {
public:
    void Route(UiSystem& ui);

private:
    struct Press {
        int touchId;
        Vector2 start;
        Ref<SceneObject> upTarget;
        Ref<SceneObject> exitTarget;
        Ref<SceneObject> clickTarget;
        Ref<SceneObject> dragTarget;
        bool dragging = false;
    };

    void Begin(UiSystem& ui, const Touch& touch);
    void Continue(UiSystem& ui, const Touch& touch);
    void End(UiSystem& ui, const Touch& touch);

    std::optional<Press> press_;
};

} // namespace Engine
