#pragma once

#include "engine/base/Vector.h"

// A pointer event goes to the graphic under the pointer and up its parents, until an object has an enabled component
// that implements the event's interface. All such components of that object get it. One finger is followed at a time.
namespace Engine {

struct PointerEvent {
    Vector2 position; ///< In pixels.
    Vector2 delta;    ///< Since the previous frame.
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// The press has ended, wherever the pointer is now, or has turned into a drag.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// The pointer has left the pressed object, and is still down.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// Pressed and released on the same object, with no drag between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// In every frame of a drag, also one in which the pointer rests.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(float notches) = 0;
};

} // namespace Engine
