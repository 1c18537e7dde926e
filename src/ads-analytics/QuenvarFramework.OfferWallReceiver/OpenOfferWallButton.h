#pragma once

#include "QuenvarFramework.Core/Contracts/IOfferWall.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Button;
}

namespace QuenvarFramework {

/// Opens the host's outside offer wall, and shows whether that has offers. Without such a module it switches its own
/// object off once the application is ready.
class OpenOfferWallButton : public Component {
public:
    static void Describe(TypeBuilder<OpenOfferWallButton>& type);

private:
    void OnFirstFrame() override;
    void Connect();
    void ShowAvailability(bool available);
    void OnOpenClick();

    Ref<SceneObject> loadingState_;
    Ref<SceneObject> readyState_;
    Ref<Button> openOfferButton_;
    Ref<IOfferWall> offerWall_;
};

} // namespace QuenvarFramework
