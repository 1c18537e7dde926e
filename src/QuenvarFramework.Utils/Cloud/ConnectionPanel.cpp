/*
 * Mirrors the login module's connection in two groups of objects, a status text, an icon and a
 * reconnect button. Once the application's modules are ready, `SetUp` subscribes to connection
 * changes and login attempts, and from then on `SetConnected` and `SetConnecting` do the drawing.
 */
#include "QuenvarFramework.Utils/Cloud/ConnectionPanel.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/ICloudAuthentication.h"
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Core/Contracts/ITimer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace QuenvarFramework {

void ConnectionPanel::Describe(TypeBuilder<ConnectionPanel>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<Component>()
        .Field("connectedState", &ConnectionPanel::connectedState_)
        .Field("disconnectedState", &ConnectionPanel::disconnectedState_)
        .Field("reconnectButton", &ConnectionPanel::reconnectButton_)
        .Field("connectingIcon", &ConnectionPanel::connectingIcon_)
        .Field("statusText", &ConnectionPanel::statusText_);
}

void ConnectionPanel::OnCreate() {
    // `SetUp` looks up a module, so it has to wait until the modules are initialized.
    App<>::WaitForState(AppState::ModulesInitialized, Bind(this, &ConnectionPanel::SetUp));
}

void ConnectionPanel::SetUp() {
    cloud_ = App<>::Core()->GetModule<ICloudAuthentication>();
    if (!cloud_)
        return Owner().SetActive(false);
    cloud_->Connected().OnValueChanged().Subscribe(Bind(this, &ConnectionPanel::SetConnected));
    cloud_->OnLoginAttempt().Subscribe(Guard(this, [this] {
        if (Owner().IsActive())
            SetConnecting(true);
    }));
    reconnectButton_->onClick.Subscribe(Bind(this, &ConnectionPanel::OnReconnectClick));
    // Applies the present state by hand, so the panel starts out right even if no change ever
    // follows.
    SetConnected(cloud_->Connected().Value());
}

void ConnectionPanel::SetConnected(bool connected) {
    for (const Ref<SceneObject>& object : disconnectedState_)
        object->SetActive(!connected);
    for (const Ref<SceneObject>& object : connectedState_)
        object->SetActive(connected);
    // This is all that the panel hears of the end of a login that somebody else has started.
    SetConnecting(false);
}

void ConnectionPanel::SetConnecting(bool isConnecting) {
    statusText_->SetText(App<>::Core()->Local()->GetText(isConnecting ? "connecting" : "connection_lost"));
    connectingIcon_->Owner().SetActive(isConnecting);
    reconnectButton_->Owner().SetActive(!isConnecting);
}

// Leaves the connecting display to the login attempt subscription, and only sees to its end.
void ConnectionPanel::OnReconnectClick() {
    constexpr float LongestWait = 5;
    const IPromise<> timeout = App<>::Core()->Timer()->WaitFor(LongestWait);
    // Whichever comes first ends the display, and a rejected login does so too. A login that ends
    // after 2 s brings the button back then, and one that hangs does so after 5 s. A connection
    // made later still arrives through `SetConnected`.
    Promise<>::Race(timeout, cloud_->Login()).Always(Guard(this, [this] { SetConnecting(false); }));
}

} // namespace QuenvarFramework
