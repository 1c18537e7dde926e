#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Button;
class Label;
class RectTransform;
} // namespace Engine

namespace QuenvarFramework {

class ICloudAuthentication;

/// Shows whether the backend is connected, and offers to reconnect. It waits for the application, and hides itself in
/// one that has no login module.
class ConnectionPanel : public Component {
public:
    static void Describe(TypeBuilder<ConnectionPanel>& type);

private:
    void OnCreate() override;
    void SetUp();
    void SetConnected(bool connected);
    void SetConnecting(bool isConnecting);
    void OnReconnectClick();

    std::vector<Ref<SceneObject>> connectedState_;
    std::vector<Ref<SceneObject>> disconnectedState_;
    Ref<Button> reconnectButton_;
    Ref<RectTransform> connectingIcon_;
    Ref<Label> statusText_;
    Ref<ICloudAuthentication> cloud_;
};

} // namespace QuenvarFramework
