/*
 * Finds objects by way of the graphics that are drawn, and feeds touches and keys to the engine's
 * input. Names are matched from a visible graphic upwards, so a target without a graphic of its
 * own is found through its children. Whatever waits does so in one loop that steps frames until a
 * condition holds or time runs out, and each input is followed by a frame in which the game can
 * respond. The text checks walk the same visible graphics.
 */
#include "support/ui/UiDriver.h"

#include "engine/base/File.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Slot.h"
#include "engine/base/Text.h"
#include "engine/base/Time.h"
#include "engine/desktop/Window.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Support {
using namespace Engine;
namespace {

void VisitVisible(const Action<Graphic&, const Placement&>& visit) {
    Slot<UiSystem>().VisitGraphics([&](Graphic& graphic, const Placement& placement) {
        // Nearly transparent graphics and those wholly outside their clip count as not visible.
        if (placement.alpha > 0.01F &&
            !placement.clip.Intersection(placement.toScreen.Bounds(graphic.GetRect())).IsEmpty())
            visit(graphic, placement);
    });
}

void VisitLabels(const Action<Label&, const Placement&>& visit) {
    VisitVisible([&](Graphic& graphic, const Placement& placement) {
        if (auto* label = dynamic_cast<Label*>(&graphic); label && !label->Text().empty())
            visit(*label, placement);
    });
}

bool Matches(Ref<SceneObject> object, std::vector<std::string_view> names) {
    // The object itself must bear the last name. Otherwise an icon below "Buy" would match
    // "ShopWindow/Buy" as well, and be returned in place of the button.
    if (object->Name() != names.back())
        return false;
    // Walks up to the root and strikes off names from the back. For "ShopWindow/Buy", Buy strikes
    // the last name, a panel between them is passed over, and ShopWindow strikes the first. One
    // object strikes at most one name.
    for (; object && !names.empty(); object = object->Parent()) {
        if (object->Name() == names.back())
            names.pop_back();
    }
    return names.empty();
}

bool Holds(const Rect& outer, const Rect& inner, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.Max().x <= outer.Max().x + slack &&
           inner.Max().y <= outer.Max().y + slack;
}

} // namespace

UiDriver::Target UiDriver::Find(std::string_view target) const {
    const std::vector<std::string_view> names = Split(target, '/');
    Target found;
    VisitVisible([&](Graphic& graphic, const Placement&) {
        for (Target object = &graphic.Owner(); object; object = object->Parent()) {
            if (Matches(object, names)) {
                // Later graphics overwrite this, so the last one visited wins; the break ends just
                // the climb from this graphic.
                found = object;
                break;
            }
        }
    });
    return found;
}

void UiDriver::Await(const Delegate<bool()>& condition, double seconds, const std::string& what) const {
    // The condition is tested before the clock, so one that already holds costs no frame, and one
    // that comes true in the frame that passes the deadline still counts.
    for (const double end = Time::UnscaledElapsed() + seconds; !condition(); stepFrame_()) {
        if (Time::UnscaledElapsed() > end)
            throw Error(ErrorKind::Timeout, "Waited in vain for " + what);
    }
}

UiDriver::Target UiDriver::WaitFor(std::string_view target, double seconds) const {
    Await([&] { return IsVisible(target); }, seconds, Format("\"{0}\" to show", target));
    return Find(target);
}

void UiDriver::WaitUntilGone(std::string_view target, double seconds) const {
    Await([&] { return !IsVisible(target); }, seconds, Format("\"{0}\" to go", target));
}

std::string UiDriver::TextOf(std::string_view target) const {
    const Target object = Find(target);
    std::optional<std::string> text;
    VisitLabels([&](Label& label, const Placement&) {
        if (!text && object && label.Owner().IsWithin(*object))
            text = label.Text();
    });
    // A target that is not visible ends here too, rather than throw, so a comparison shows this
    // message.
    return text.value_or(Format("(no text shows in \"{0}\")", target));
}

bool UiDriver::Shows(std::string_view text) const {
    bool shows = false;
    VisitLabels([&](Label& label, const Placement&) { shows |= label.Text() == text; });
    return shows;
}

Vector2 UiDriver::CenterOf(const Target& target) {
    return target->TransformPoint(Vector3::From(target->GetComponent<RectTransform>()->GetRect().Center())).XY();
}

void UiDriver::Tap(std::string_view target) const {
    Tap(WaitFor(target));
}

void UiDriver::Tap(const Target& target) const {
    std::optional<Vector2> previous;
    std::string obstacle;
    const auto isReady = [&] {
        const Vector2 center = CenterOf(target);
        const UiSystem::Hit hit = Slot<UiSystem>().HitTest(center);
        // Empty on the first test, so a tap waits at least one frame. After that the center may
        // move by less than half a pixel between two tests.
        const bool atRest = previous && (center - *previous).Length() < 0.5F;
        previous = center;
        obstacle = hit.object ? hit.object->Path() : "nothing";
        // The hit may be a part of the target, such as a button's label, or an object around it,
        // as when the target is that label.
        return atRest && hit.interactable && (hit.object->IsWithin(*target) || target->IsWithin(*hit.object));
    };
    try {
        Await(isReady, 5, Format("\"{0}\" to take a tap", target->Path()));
    } catch (const Error& error) {
        // Keeps the kind of the error and adds what the last test hit, which tells a covered
        // target from one that still moves.
        throw Error(error.Kind(), error.Message() + "; the pointer hits " + obstacle);
    }
    TapAt(*previous);
}

void UiDriver::TapAt(Vector2 point) const {
    // With no frames between, the loop in `Drag` does not run: the touch begins, a frame passes,
    // it ends, another passes.
    Drag(point, point, 0);
}

void UiDriver::Drag(Vector2 from, Vector2 to, int frames, bool release) const {
    Slot<Input>().BeginTouch(from);
    stepFrame_();
    for (int frame = 1; frame <= frames; ++frame) {
        // Twelve frames from x = 0 to x = 120 move by 10 each, and the last lands on `to` itself.
        Slot<Input>().MoveTouch(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        stepFrame_();
    }
    if (release) {
        Slot<Input>().EndTouch(to);
        stepFrame_();
    }
}

void UiDriver::Type(std::string_view text) const {
    Slot<Input>().TypeText(text);
    stepFrame_();
}

void UiDriver::Press(Key key) const {
    Slot<Input>().PressKey(key);
    stepFrame_();
}

std::vector<std::string> UiDriver::TextFaults() const {
    std::vector<std::string> faults;
    const Rect screen = Rect::FromCorners({}, Slot<Screen>().Size());
    VisitLabels([&](Label& label, const Placement& placement) {
        const std::string& text = label.Text();
        const Rect bounds = label.Layout().Bounds();
        const char* fault = nullptr;
        // "#thanks" is a fault, while "#" and "#1" are not. The cast matters because `isalpha` is
        // undefined for negative characters, which UTF-8 bytes can be.
        if (text.size() > 1 && text[0] == '#' && std::isalpha(static_cast<unsigned char>(text[1])))
            fault = "is a raw key";
        else if (!Holds(label.GetRect(), bounds, label.Layout().FontSize() / 4))
            fault = "does not fit its rectangle";
        else if (placement.clip == screen && !Holds(screen, placement.toScreen.Bounds(bounds), 1))
            fault = "leaves the screen";
        if (fault)
            faults.push_back(Format("{0}: \"{1}\" {2}", label.Owner().Path(), text, fault));
    });
    return faults;
}

void UiDriver::Screenshot(const std::string& name) const {
    // The checks below read the labels' layout, so it has to be up to date first. The failures
    // they add do not stop the function, so the picture is written all the same.
    Slot<UiSystem>().RunLayout();
    for (const std::string& fault : TextFaults())
        ADD_FAILURE() << name << ": " << fault;
    const std::string folder = ProgramFolder() + "/../screenshots";
    std::filesystem::create_directories(folder);
    const Vector2 size = Slot<Screen>().Size();
    Window window({.width = Truncate(size.x), .height = Truncate(size.y), .offscreen = true});
    window.Capture().SavePng(folder + "/" + name + ".png");
}

} // namespace Support
