/*
 * Feeds the progress of the menu's asynchronous load into an image's fill amount once a frame,
 * while a separate component initializes the SDK.
 */
#include "Screens/Loading.h"

#include "Screens/SceneNames.h"
#include "VantrelSDK/Vantrel.h"
#include "engine/assets/Scenes.h"
#include "engine/base/Log.h"

namespace ExampleGame {

void Loading::Describe(TypeBuilder<Loading>& type) {
    type.Base<Component>().Field("FillAmountProgress", &Loading::progress_);
}

Routine Loading::LoadScene() {
    co_await NextFrame();
    const std::shared_ptr<SceneOperation> load = Scenes::LoadAsync(MenuSceneName);
    // An empty operation skips the loop, leaving the bar untouched.
    while (load && !load->isDone) {
        progress_->SetFillAmount(load->progress);
        co_await NextFrame();
    }
}

void SdkStarter::OnCreate() {
    VantrelSDK::Vantrel::Init({}, Log::Exception);
}

} // namespace ExampleGame
