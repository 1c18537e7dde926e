/*
 * Drives the canvases from three events: input routes the pointer, the layout phase empties the
 * queue of unsettled elements, and the screen's drawing event paints. Drawing and hit testing
 * share one walk from the root canvases down, which gathers transform, clip, alpha and pointer
 * flags on the way, so what is hit agrees with what is seen. The walk goes from back to front.
 */
#include "engine/ui/UiSystem.h"

#include "engine/base/Log.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Engine {
namespace {

using Visitor = Action<Graphic&, const Placement&>;

// Keeps the x and y parts of the turned and scaled axes, so a turn out of the screen's plane shows
// as foreshortening: 60 degrees about y halves the width.
Transform2D LocalTransform(const SceneObject& object) {
    const Quaternion rotation = object.LocalRotation();
    const Vector3 scale = object.LocalScale();
    return {(rotation * Vector3{scale.x, 0, 0}).XY(), (rotation * Vector3{0, scale.y, 0}).XY(),
            object.LocalPosition().XY()};
}

// The placement is passed by value, so what one object adds reaches its own graphics and its
// descendants but not its siblings. The component loop finishes before the graphics are visited,
// so a mask or group also affects graphics that stand before it on the same object.
void Walk(const SceneObject& object, Placement placement, const Visitor& visit) {
    placement.toScreen = placement.toScreen * LocalTransform(object);
    for (const auto& component : object.Components()) {
        // All three classes are final, so this is exact, and much cheaper than a cast.
        const Type& type = component->GetType();
        // A canvas that is not running hides its whole subtree, nested canvases included.
        if (type == TypeOf<Canvas>() && !component->IsRunning())
            return;
        if (type == TypeOf<CanvasGroup>() && component->IsRunning()) {
            const auto& group = static_cast<const CanvasGroup&>(*component);
            placement.alpha *= group.Alpha();
            // One group that says no is enough for everything below it; a group further down
            // cannot switch it back on.
            placement.interactable &= group.IsInteractable();
            placement.blocksPointer &= group.BlocksPointer();
        } else if (type == TypeOf<RectMask>() && component->IsRunning()) {
            // Clips can only shrink on the way down. A turned mask clips to the bounds of its
            // turned rectangle, since the clip is a plain Rect.
            if (const Ref<RectTransform> rect = object.GetComponent<RectTransform>())
                placement.clip = placement.clip.Intersection(placement.toScreen.Bounds(rect->GetRect()));
        }
    }
    // By index: a graphic that has no rectangle yet adds one.
    for (std::size_t i = 0; i < object.Components().size(); ++i) { // NOLINT(modernize-loop-convert)
        if (auto* graphic = dynamic_cast<Graphic*>(object.Components()[i].get()); graphic && graphic->IsRunning())
            visit(*graphic, placement);
    }
    for (const auto& child : object.Children()) {
        if (child->IsActive())
            Walk(*child, placement, visit);
    }
}

} // namespace

UiSystem::UiSystem() {
    Slot<Input>().updated.Subscribe(Guard(this, [this] { pointer_.Route(*this); }));
    Runtime::Current().On(FramePhase::Layout).Subscribe(Bind(this, &UiSystem::RunLayout));
    Slot<Screen>().drawing.Subscribe(Bind(this, &UiSystem::Draw));
}

void UiSystem::Add(Canvas& canvas) {
    std::erase(canvases_, nullptr);
    if (std::ranges::count(canvases_, Ref<Canvas>(&canvas)) == 0)
        canvases_.emplace_back(&canvas);
}

void UiSystem::VisitGraphics(const Visitor& visit) {
    std::erase(canvases_, nullptr);
    // An insertion sort: stable, free of allocations, and one pass over a list that is in order already.
    for (std::size_t i = 1; i < canvases_.size(); ++i) {
        for (std::size_t j = i; j > 0 && canvases_[j]->SortOrder() < canvases_[j - 1]->SortOrder(); --j)
            std::swap(canvases_[j], canvases_[j - 1]);
    }
    for (const Ref<Canvas>& canvas : canvases_) {
        // Nested canvases are left out here because the walk from their root reaches them;
        // starting there too would visit their graphics twice.
        if (canvas->IsRunning() && canvas->IsRoot())
            Walk(canvas->Owner(), {.clip = canvas->PixelRect()}, visit);
    }
}

UiSystem::Hit UiSystem::HitTest(Vector2 point) {
    Hit hit;
    // Later graphics lie on top, so each hit replaces the one before and the last one stands. A
    // graphic that is not interactable still takes the hit and so shields what is behind it.
    VisitGraphics([&](Graphic& graphic, const Placement& placement) {
        if (!graphic.CatchesPointer() || !placement.blocksPointer || !placement.clip.Contains(point))
            return;
        // A transform that flattens the graphic, such as a scale of zero, has no inverse, and then
        // nothing can be hit.
        const std::optional<Transform2D> toLocal = placement.toScreen.Inverse();
        if (toLocal && graphic.GetRect().Contains(toLocal->Apply(point)))
            hit = {&graphic.Owner(), placement.interactable};
    });
    return hit;
}

void UiSystem::RunLayout() {
    // Arranging one element can unsettle its neighbours, who join the queue. Two that contradict each other never stop.
    const std::size_t limit = 64 * layoutQueue_.size() + 10'000;
    // By index and with the size read anew, because Arrange may append to the queue. With 10
    // elements queued at the start, the limit is 10,640.
    for (std::size_t i = 0; i < layoutQueue_.size(); ++i) {
        UiElement* element = layoutQueue_[i].Get();
        if (!element)
            continue;
        // Cleared before arranging, so that a change made by Arrange can queue the element again.
        // Past the limit it is still cleared, or the element could not be queued in later frames.
        element->awaitsLayout_ = false;
        if (i < limit && element->IsRunning())
            RunLogged([&] { element->Arrange(); });
        else if (i == limit)
            Log::Warning("The layout of \"" + element->Owner().Path() + "\" does not come to rest");
    }
    layoutQueue_.clear();
}

void UiSystem::Draw(DrawList& list) {
    const Rect screen = list.Clip();
    VisitGraphics([&](Graphic& graphic, const Placement& placement) {
        const Color color = graphic.TintedColor();
        const float alpha = Clamp01(color.a) * placement.alpha;
        if (alpha <= 0 || placement.clip.IsEmpty())
            return;
        list.SetClip(placement.clip);
        graphic.Draw(list, placement.toScreen, color.WithAlpha(alpha));
    });
    // The list gets back the clip it came with, since each graphic has replaced it.
    list.SetClip(screen);
}

} // namespace Engine
