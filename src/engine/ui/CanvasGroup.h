#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Fades a branch, or keeps the pointer from it. Nested groups combine.
class CanvasGroup final : public Component {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

    /// While it is off, the branch still catches the pointer, but nothing in it reacts.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    /// While it is off, the pointer passes through the branch.
    bool BlocksPointer() const { return blocksPointer_; }
    void SetBlocksPointer(bool blocks) { blocksPointer_ = blocks; }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksPointer_ = true;
};

/// Clips the branch to its object's rectangle, for drawing and for the pointer.
class RectMask final : public Component {};

} // namespace Engine
