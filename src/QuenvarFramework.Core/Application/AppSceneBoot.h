/*
 * Fills in the hooks of the boot so that a loading screen covers both the first start and a
 * restart. OnAppWillBoot finds and shows the screen, progress reports are passed on to it, and
 * OnAppInitialized loads the main scene before hiding it. For a restart the main scene is
 * unloaded, and IsReadyToRestart holds the new start back until that is done.
 */
#pragma once

#include "QuenvarFramework.Core/Application/AppBoot.h"
#include "QuenvarFramework.Core/Application/ILoadingScreen.h"
#include "engine/assets/Scenes.h"
#include "engine/device/Device.h"
#include "engine/scene/Runtime.h"

namespace QuenvarFramework {

/// A boot that shows a loading screen during the start-up, and then adds a main scene to the loaded ones.
template <class A>
class AppSceneBoot : public AppBoot<A> {
public:
    static void Describe(TypeBuilder<AppSceneBoot>& type) {
        type.template Base<AppBoot<>>()
            .Field("mainScene", &AppSceneBoot::mainScene_)
            .Field("loadingScreenWrapper", &AppSceneBoot::loadingScreenWrapper_, CheckInterface::Of<ILoadingScreen>());
    }

protected:
    virtual int TargetFrameRate() const { return 60; }
    virtual int SleepTimeout() const { return Device::NeverSleep; }

    virtual IPromise<> ShowLoadingScreen() {
        if (!loadingScreen_)
            return Promise<>::Resolved();
        // Reset before showing, so that a restart does not open with the progress of the previous
        // run.
        loadingScreen_->SetLoadProgress(0);
        return loadingScreen_->Show();
    }

    virtual IPromise<> HideLoadingScreen() { return loadingScreen_ ? loadingScreen_->Hide() : Promise<>::Resolved(); }

    /// Also when there is no main scene, or it has failed to load.
    virtual void OnMainSceneLoaded() {}

    // With no main scene, or when LoadAsync gives no operation, the promise is resolved at once
    // and start-up goes on to hide the screen.
    virtual IPromise<bool> LoadMainScene() {
        const auto load =
            mainScene_.HasValue() ? Scenes::LoadAsync(mainScene_.ToString(), SceneMode::Additive) : nullptr;
        if (!load)
            return Promise<bool>::Resolved(true);
        const auto result = Promise<bool>::Create();
        load->completed.Subscribe([result] { result.Resolve(true); });
        return result;
    }

    void OnAppWillBoot() override {
        Runtime::Current().SetTargetFrameRate(TargetFrameRate());
        Slot<Device>().SetSleepTimeout(SleepTimeout());
        // Found here because this hook runs before the boot subscribes to progress and starts the
        // application.
        if (loadingScreenWrapper_)
            loadingScreen_ = loadingScreenWrapper_->GetComponent<ILoadingScreen>();
        if (loadingScreen_)
            loadingScreen_->SetVersion(Slot<Device>().Application().version);
        // Not awaited: the application starts while the screen may still be appearing.
        ShowLoadingScreen();
    }

    void OnLoadingProgressChanged(float progress) override {
        if (loadingScreen_)
            loadingScreen_->SetLoadProgress(progress);
    }

    void OnAppInitialized() override {
        // Always, so that the screen is hidden even if an overridden LoadMainScene rejects.
        LoadMainScene().Always(Guard(this, [this](bool) {
            HideLoadingScreen();
            OnMainSceneLoaded();
        }));
    }

    void OnAppWillBeRestarted() override {
        // Kept for IsReadyToRestart, which the restart routine asks once a frame.
        sceneUnloadOperation_ = Scenes::Unload(mainScene_.ToString());
        ShowLoadingScreen();
    }

    // Having no operation counts as finished, so a restart does not wait for one.
    bool IsReadyToRestart() override { return !sceneUnloadOperation_ || sceneUnloadOperation_->isDone; }

private:
    SceneLink mainScene_;
    Ref<SceneObject> loadingScreenWrapper_;
    Ref<ILoadingScreen> loadingScreen_;
    std::shared_ptr<SceneOperation> sceneUnloadOperation_;
};

} // namespace QuenvarFramework
