#pragma once

#include "QuenvarFramework.Core/Contracts/IRootCanvas.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace Engine {
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace QuenvarFramework {

/// The canvas of one type of window. With a `safeAreaRect`, its windows keep clear of the screen's cut-outs.
class RootCanvas : public Component, public IRootCanvas {
public:
    /// The object through which a group of windows is scaled and faded as one. It is as large as its parent, so that
    /// a stretched window keeps its size inside.
    class Container {
    public:
        Container(std::string name, SceneObject& parent);

        SceneObject& Owner() const;
        void SetLook(float scale, float alpha) const;

        /// Moves `object` in, or out to `parent`. It keeps the place that it has at the container's full size, however
        /// far the container has shrunk, and its scale becomes one.
        void Take(SceneObject& object) const { Move(object, Owner()); }
        void Move(SceneObject& object, SceneObject& parent) const;

    private:
        Ref<CanvasGroup> canvasGroup_;
    };

    static void Describe(TypeBuilder<RootCanvas>& type);

    CanvasType GetCanvasType() const { return type_; }
    void SetCanvasType(CanvasType type) { type_ = type; }

    Ref<Canvas> GetCanvas() const override;

    /// What windows are placed under: the safe-area rectangle if there is one, else the canvas's own.
    Ref<RectTransform> GetRectTransform() const;

    /// Each is created on first use.
    const Container& ShowContainer();
    const Container& HideContainer();

    /// Fits the safe-area rectangle to what the device reports now. It runs whenever this component is enabled.
    void ApplySafeArea();

private:
    void OnEnable() override { ApplySafeArea(); }

    CanvasType type_ = CanvasType::Window;
    Ref<RectTransform> safeAreaRect_;
    std::optional<Container> showContainer_;
    std::optional<Container> hideContainer_;
};

} // namespace QuenvarFramework
