#pragma once

#include "VantrelSDK/FrameworkNames.h"
#include "engine/base/Error.h"
#include "engine/scene/Component.h"

namespace VantrelSDK {

/// Starts the SDK from a scene. It stands on the button that opens the progress window, and shows that button and the
/// wheel's only if the application is live.
class VantrelBootstrap : public Component {
public:
    static void Describe(TypeBuilder<VantrelBootstrap>& type);

private:
    void OnCreate() override;
    void OnInitialized();
    void SetShown(bool shown);
    void SetFortuneShown(bool shown);

    Ref<SceneObject> fortune_; ///< Optional.
};

} // namespace VantrelSDK
