#include "engine/ui/PointerRouter.h"

#include "engine/base/Log.h"
#include "engine/base/Slot.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

/// How far a finger may slip and still tap, as a share of the screen's height.
constexpr float DragThreshold = 0.01F;

template <class Handler>
Ref<SceneObject> FindTarget(const UiSystem::Hit& hit) {
    for (Ref<SceneObject> object = hit.interactable ? hit.object : nullptr; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsRunning() && dynamic_cast<Handler*>(component.get()))
                return object;
        }
    }
    return nullptr;
}

template <class Handler, class Parameter, class Argument>
void Send(const Ref<SceneObject>& target, void (Handler::*method)(Parameter), const Argument& argument) {
    for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
        Component* component = target->Components()[i].get();
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsRunning())
            RunLogged([&] { (handler->*method)(argument); });
    }
}

} // namespace

void PointerRouter::Route(UiSystem& ui) {
    const Input& input = Slot<Input>();
    for (const Touch& touch : input.RawTouches()) {
        if (!press_ && touch.phase == TouchPhase::Began)
            Begin(ui, touch);
        else if (press_ && press_->touchId == touch.id)
            touch.IsOver() ? End(ui, touch) : Continue(ui, touch);
    }
    if (input.Wheel() != 0)
        Send(FindTarget<IWheelHandler>(ui.HitTest(input.PointerPosition())), &IWheelHandler::OnWheel, input.Wheel());
}

void PointerRouter::Begin(UiSystem& ui, const Touch& touch) {
    const UiSystem::Hit hit = ui.HitTest(touch.position);
    press_ = {touch.id,
              touch.position,
              FindTarget<IPointerUpHandler>(hit),
              FindTarget<IPointerExitHandler>(hit),
              FindTarget<IPointerClickHandler>(hit),
              FindTarget<IDragHandler>(hit)};
    Send(FindTarget<IPointerDownHandler>(hit), &IPointerDownHandler::OnPointerDown, PointerEvent{touch.position});
}

void PointerRouter::Continue(UiSystem& ui, const Touch& touch) {
    Press& press = *press_;
    PointerEvent event{touch.position, touch.delta};
    if (!press.dragging && press.dragTarget &&
        (touch.position - press.start).Length() > DragThreshold * Slot<Screen>().Size().y) {
        press.dragging = true;
        press.clickTarget = press.exitTarget = nullptr;
        Send(std::exchange(press.upTarget, nullptr), &IPointerUpHandler::OnPointerUp, event);
        event.delta = touch.position - press.start;
    }
    if (press.dragging) {
        Send(press.dragTarget, &IDragHandler::OnDrag, event);
    } else if (press.exitTarget && touch.phase == TouchPhase::Moved) {
        const Ref<SceneObject> under = ui.HitTest(touch.position).object;
        if (!under || !under->IsWithin(*press.exitTarget))
            Send(std::exchange(press.exitTarget, nullptr), &IPointerExitHandler::OnPointerExit, event);
    }
}

void PointerRouter::End(UiSystem& ui, const Touch& touch) {
    if (touch.phase == TouchPhase::Ended && touch.delta != Vector2())
        Continue(ui, touch);
    const Press press = *std::exchange(press_, std::nullopt);
    const PointerEvent event{touch.position, touch.delta};
    const bool clicked = touch.phase == TouchPhase::Ended &&
                         FindTarget<IPointerClickHandler>(ui.HitTest(touch.position)) == press.clickTarget;
    Send(press.upTarget, &IPointerUpHandler::OnPointerUp, event);
    if (press.dragging)
        Send(press.dragTarget, &IDragHandler::OnEndDrag, event);
    else if (clicked)
        Send(press.clickTarget, &IPointerClickHandler::OnPointerClick, event);
}

} // namespace Engine
