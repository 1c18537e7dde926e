#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

/// The root of a user interface: its rectangle covers the screen, and what stands below it is drawn in hierarchy order.
/// Canvases with a higher sort order are drawn later and get the pointer first. A canvas below another only switches
/// its branch on and off, by being enabled or not.
class Canvas final : public UiElement {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int sortOrder) { sortOrder_ = sortOrder; }

    bool IsRoot() const;

    /// The screen, in pixels.
    Rect PixelRect() const;

    /// Makes a root canvas cover the screen. It does so by itself when the screen changes.
    void FitToScreen();

private:
    void OnCreate() override { FitToScreen(); }
    void OnEnable() override;

    int sortOrder_ = 0;
};

/// Scales its canvas so that the reference size always fits the screen; the canvas grows on the axis that has room.
/// Without one, a unit is a pixel.
class CanvasScaler final : public Component {
public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    float ScaleFor(Vector2 screenSize) const;

private:
    void OnEnable() override;

    Vector2 referenceSize_{1080, 1920};
};

} // namespace Engine
