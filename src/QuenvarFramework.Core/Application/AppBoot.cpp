/*
 * Runs the application's life from a scene component. OnCreate calls Boot, which checks the setup,
 * subscribes to progress and hands the manifest to CreateApp; WhenBooted then tells BootUp the
 * outcome from setUpError_ or initialized_. Restart goes through StartApp again on the same
 * component, so its event objects outlive the application they report on. The engine's pause,
 * focus and quit calls are dropped until the application has initialised.
 */
#include "QuenvarFramework.Core/Application/AppBoot.h"

#include "QuenvarFramework.Core/Application/BootConfig.h"
#include "QuenvarFramework.Core/Contracts/ITimer.h"

namespace QuenvarFramework {
namespace {

Ref<ITimer> Timer() {
    return App<>::Core()->Timer();
}

} // namespace

void AppBoot<>::Describe(TypeBuilder<AppBoot>& type) {
    type.Base<Component>().Implements<IBoot>().Field("debugMode", &AppBoot::debugMode_);
}

void AppBoot<>::OnCreate() {
    try {
        Boot();
    } catch (...) {
        // Kept for WhenBooted, which turns it into a rejected promise and destroys the object.
        setUpError_ = CurrentError();
        // An application whose start was cut short never finishes it, and the next boot would wait for it for ever.
        if (const Ref<IApp> app = App<>::Core(); app && app->Boot() == this && !App<>::Initialized())
            App<>::Unload();
        throw;
    }
}

void AppBoot<>::Boot() {
    // An invalid setup is recorded and logged but not thrown, so the component stays until
    // WhenBooted looks at it.
    if (!IsSetUpValid()) {
        setUpError_ = MakeError(ErrorKind::InvalidOperation, "Setup is invalid.");
        return Log::Error(setUpError_->Message());
    }
    Owner().KeepAcrossScenes();
    OnAppWillBoot();
    // Subscribed before StartApp, so that progress reported while the modules start is not missed.
    App<>::InitPromise().Progress(Bind(this, &AppBoot::OnLoadingProgressChanged));
    StartApp().Always(Guard(this, [this] {
        initialized_.Raise();
        OnAppInitialized();
    }));
}

IPromise<> AppBoot<>::StartApp() {
    return CreateApp(GetLogger(), BootConfig::Main()->modulesManifest.Value(), debugMode_);
}

IPromise<> AppBoot<>::WhenBooted() {
    // Tested first, since initialized_ may already have been raised and a late subscriber would
    // wait for the next restart.
    if (App<>::Initialized())
        return Promise<>::Resolved();
    if (setUpError_) {
        Owner().Destroy();
        return Promise<>::Rejected(setUpError_);
    }
    const auto booted = Promise<>::Create();
    initialized_.Subscribe([booted] {
        // A restart raises the event again.
        if (booted.IsPending())
            booted.Resolve();
    });
    return booted;
}

bool AppBoot<>::IsSetUpValid() {
    const ModuleManifestLink manifest = BootConfig::Main()->modulesManifest;
    if (manifest.HasValue())
        return true;
    Log::Error("ModuleManifest not found: " + manifest.ToString());
    return false;
}

Ref<ILogger> AppBoot<>::GetLogger() {
    const Ref<ILogger> own = Owner().GetComponent<ILogger>();
    return own ? own : &engineLogger_;
}

void AppBoot<>::OnApplicationPause(bool paused) {
    if (!App<>::Initialized())
        return;
    if (paused) {
        if (!ignoreNextPauseEvent_)
            RaisePaused();
        return;
    }
    // The flag outlives the pause so that the resume can see it too. After IgnoreNextPauseEvent,
    // the pause raises nothing, the resume raises nothing, and the flag falls one frame later.
    if (!ignoreNextPauseEvent_) {
        Timer()->WaitForNextFrame().Done(Guard(this, [this] {
            resumed_.Raise();
            OnAppResumed();
        }));
    }
    Timer()->WaitForNextFrame().Done(Bind(this, &AppBoot::StopIgnoringPause));
}

void AppBoot<>::OnApplicationFocus(bool focused) {
    if (!App<>::Initialized())
        return;
    // Gaining focus waits a frame and raises the event before the hook; losing it is told at once,
    // the hook before the event.
    if (focused) {
        Timer()->WaitForNextFrame().Done(Guard(this, [this] {
            focused_.Raise(true);
            OnAppFocusChanged(true);
        }));
    } else {
        OnAppFocusChanged(false);
        focused_.Raise(false);
    }
}

// Does not look at ignoreNextPauseEvent_, so quitting raises the pause even while one is being
// ignored.
void AppBoot<>::OnApplicationQuit() {
    if (App<>::Initialized())
        RaisePaused();
}

void AppBoot<>::RaisePaused() {
    paused_.Raise();
    OnAppPaused();
}

void AppBoot<>::IgnoreNextPauseEvent() {
    ignoreNextPauseEvent_ = true;
    Timer()->WaitFor(1).Done(Bind(this, &AppBoot::StopIgnoringPause));
}

IPromise<> AppBoot<>::Restart() {
    const auto result = Promise<>::Create();
    StartRoutine(RestartRoutine(result));
    return result;
}

// The hook comes first, while the old application still exists. Unused resources are released only
// after the unload and the wait for IsReadyToRestart, when the old application no longer holds
// them.
Routine AppBoot<>::RestartRoutine(Promise<> result) {
    OnAppWillBeRestarted();
    App<>::Unload();
    // The wait that would have cleared it went with the timer.
    StopIgnoringPause();
    while (!IsReadyToRestart())
        co_await NextFrame();
    Resources::ReleaseUnused();
    StartApp().Done(Guard(this, [this, result] {
        OnAppInitialized();
        initialized_.Raise();
        // Resolved last, so that whoever awaits Restart continues after the hook and the
        // subscribers.
        result.Resolve();
    }));
}

} // namespace QuenvarFramework
