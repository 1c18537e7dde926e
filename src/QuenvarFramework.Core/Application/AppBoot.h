#pragma once

#include "QuenvarFramework.Core/Application/App.h"

namespace QuenvarFramework {

template <class A = void>
class AppBoot;

/// The component that starts the application when it is created, and from then on turns the engine's pause, focus and
/// quit into events. Place a subclass of `AppBoot<A>` in a scene, or call `BootUp`.
template <>
class AppBoot<> : public Component, public IBoot {
public:
    static void Describe(TypeBuilder<AppBoot>& type);

    /// Makes a boot of class `T` on a new object. Resolves when the application has initialised, and rejects if the
    /// boot configuration or the manifest is missing.
    template <std::derived_from<AppBoot> T>
    static IPromise<> BootUp() {
        return SceneObject::Create(TypeOf<T>().Name())->template AddComponent<T>()->WhenBooted();
    }

    void IgnoreNextPauseEvent() override;
    IPromise<> Restart() override;
    Event<>& OnPaused() override { return paused_; }
    Event<>& OnResumed() override { return resumed_; }
    Event<>& OnInitialized() override { return initialized_; }
    Event<bool>& OnFocused() override { return focused_; }

protected:
    virtual bool IsSetUpValid();

    /// A component of the boot's object that is a logger, else the engine's log.
    virtual Ref<ILogger> GetLogger();

    virtual void OnAppWillBoot() {}
    virtual void OnAppInitialized() {}
    virtual void OnAppPaused() {}
    virtual void OnAppResumed() {}
    virtual void OnAppFocusChanged(bool /*focused*/) {}
    virtual void OnAppWillBeRestarted() {}
    virtual void OnLoadingProgressChanged(float /*progress*/) {}
    virtual bool IsReadyToRestart() { return true; }

private:
    virtual IPromise<> CreateApp(Ref<ILogger> logger, std::shared_ptr<IModuleFactory> manifest, bool debugMode) = 0;

    void OnCreate() final;
    void OnApplicationPause(bool paused) final;
    void OnApplicationFocus(bool focused) final;
    void OnApplicationQuit() final;

    void Boot();
    IPromise<> StartApp();
    IPromise<> WhenBooted();
    Routine RestartRoutine(Promise<> result);
    void RaisePaused();
    void StopIgnoringPause() { ignoreNextPauseEvent_ = false; }

    bool debugMode_ = false;
    Event<> paused_;
    Event<bool> focused_;
    Event<> resumed_;
    Event<> initialized_;
    bool ignoreNextPauseEvent_ = false;
    EngineLogger engineLogger_;
    ErrorPtr setUpError_;
};

/// The boot of the application class `A`. A program's own boot derives from it and need add nothing.
template <class A>
class AppBoot : public AppBoot<> {
    IPromise<> CreateApp(Ref<ILogger> logger, std::shared_ptr<IModuleFactory> manifest, bool debugMode) final {
        return A::Create(this, std::move(logger), std::move(manifest), debugMode);
    }
};

} // namespace QuenvarFramework
