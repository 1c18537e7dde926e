#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Button;
}

namespace QuenvarFramework {

/// Shows `reminderIcon` unless `button` was clicked within the last `durationHours`. It decides once, in its first
/// frame. The time of the click is stored under the object's name, so objects of one name share it.
class ClickReminder : public Component {
public:
    static void Describe(TypeBuilder<ClickReminder>& type);

private:
    void OnFirstFrame() override;
    void OnClick();
    std::string Key() const { return Owner().Name() + "_reminder"; }

    Ref<Button> button_;
    int durationHours_ = 24;
    Ref<SceneObject> reminderIcon_;
};

} // namespace QuenvarFramework
