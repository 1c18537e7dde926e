#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace QuenvarFramework {

class IProgressTracker;

/// A badge: its object is shown while any reward waits to be claimed.
class ProgressNotificator final : public Component {
public:
    static void Describe(TypeBuilder<ProgressNotificator>& type);

private:
    void OnCreate() override;
    void Connect();
    void CheckAvailability();

    Ref<IProgressTracker> progressTracker_;
};

/// A click on its object opens the progress window. In an application without a tracker the object hides.
class OpenProgressTrackerButton final : public Component, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<OpenProgressTrackerButton>& type);

private:
    void OnEnable() override;
    void OnPointerClick(const PointerEvent&) override;
};

} // namespace QuenvarFramework
