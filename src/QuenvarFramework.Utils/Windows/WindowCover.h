#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Pointer.h"

namespace QuenvarFramework {

/// A backdrop that hides the nearest window at or above it when it is tapped.
class WindowCover : public Component, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<WindowCover>& type);

    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace QuenvarFramework
