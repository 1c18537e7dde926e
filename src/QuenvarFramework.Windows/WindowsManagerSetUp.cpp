/*
 * Prepares the manager: it gathers the root canvases, sets up the top bar, then loads the window
 * templates and makes one hidden instance of each type. The order matters, because AddWindow
 * places each instance under a canvas found by FindCanvas, which creates a default one for a type
 * that has none. The finished instances in windowInstances_ are what Registered and FindWindow
 * search later. All of this is done before GetInitPromise returns; just the OnAppInitialized hooks
 * wait for the application to be ready.
 */
#include "QuenvarFramework.Windows/WindowsManager.h"

#include "QuenvarFramework.Core/Application/IApp.h"
#include "QuenvarFramework.Core/Contracts/IResourcesManager.h"
#include "QuenvarFramework.Core/Modules/Declarations.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace QuenvarFramework {

void WindowsManager::Describe(TypeBuilder<WindowsManager>& type) {
    type.Namespace("QuenvarFramework.Windows")
        .Base<BehaviourModule>()
        .Implements<IWindowsManager>()
        .Declare(DefaultModule{})
        .Declare(DependsOnModules::Of<IResourcesManager>())
        .Field("windowsResourcesFolder", &WindowsManager::windowsResourcesFolder_)
        .Field("animationScaleCurve", &WindowsManager::animationScaleCurve_)
        .Field("animationAlphaCurve", &WindowsManager::animationAlphaCurve_)
        .Field("topBarObject", &WindowsManager::topBarObject_, CheckInterface::Of<ITopBar>())
        .Field("animationDuration", &WindowsManager::animationDuration_);
}

IPromise<> WindowsManager::GetInitPromise() {
    // Must precede AddWindow: with an empty list, FindCanvas would create default canvases beside
    // those already in the scene.
    canvases_ = Owner().GetComponentsInChildren<RootCanvas>();
    for (const Ref<RootCanvas>& canvas : canvases_)
        canvas->ApplySafeArea();
    SetUpTopBar();

    WindowList sources;
    GetApp()->GetModule<IResourcesManager>()->LoadAll<Window>(windowsResourcesFolder_, sources);
    for (const Ref<Window>& source : sources)
        AddWindow(source);

    GetApp()->Ready().Done(Guard(this, [this] {
        // Goes through the registered instances, so a window whose Init threw gets no hook.
        for (const Ref<Window>& window : windowInstances_)
            RunLogged([&] { window->OnAppInitialized(); });
    }));
    return Promise<>::Resolved();
}

void WindowsManager::SetUpTopBar() {
    topBar_ = topBarObject_ ? topBarObject_->GetComponent<ITopBar>() : nullptr;
    if (!topBar_)
        return;
    topBar_->Init();
    const Ref<RectTransform> rect = topBar_->GetRectTransform();
    // Read after the bar's own Init and before an animation can move it; EndTopBarChange returns
    // the bar to this place.
    topBarStartPos_ = rect->AnchoredPosition();
    topBarParent_ = rect->Owner().Parent();
    // Starts hidden, so the first full-screen window that wants the bar makes it appear with its
    // animation.
    topBar_->SetShown(false);
}

void WindowsManager::AddWindow(const Ref<Window>& source) {
    const std::string& name = source->Owner().Name();
    // One window per type, since lookups go by type. The first template loaded wins, and later
    // ones are logged and skipped.
    if (Registered(source->GetType())) {
        Log::Error(Format("Ignoring window {0} of type {1}. Already added! Remove the duplicate from Resources/{2}",
                          name, source->GetType().Name(), windowsResourcesFolder_));
        return;
    }

    // Made in place: anywhere else, a window with a canvas of its own would be a root and be fitted to the screen.
    const Ref<Window> window = Instantiate(source, &FindCanvas(source->GetCanvasType())->GetRectTransform()->Owner());
    SceneObject& object = window->Owner();
    try {
        window->Init(*this);
    } catch (...) {
        Log::Exception(CurrentError());
        Log::Error(Format("Window <b>{0}</b> not initialized! Exception was thrown. Ignoring...", name));
        // The failed instance is switched off and never registered, and the remaining templates
        // still load.
        object.SetActive(false);
        return;
    }

    object.SetLocalScale(Vector3::One());
    if (window->IsFullScreen()) {
        // With anchors stretched over the parent, a zero position and a zero size delta make the
        // window fill it exactly.
        window->GetRectTransform()->SetAnchoredPosition({});
        window->GetRectTransform()->SetSizeDelta({});
    }
    // Goes through the usual hiding path, so a keep-alive window loses just its canvas while
    // another is deactivated. It comes after Init, which therefore runs before the window is first
    // hidden.
    window->SetHidden();
    windowInstances_.push_back(window);
}

Ref<Window> WindowsManager::Registered(const Type& type) const {
    for (const Ref<Window>& window : windowInstances_) {
        // Compares the window's actual type, so asking for a base class does not find a window of
        // a derived one.
        if (window && window->GetType() == type)
            return window;
    }
    return nullptr;
}

Ref<IWindow> WindowsManager::FindWindow(const Type& type) {
    const Ref<Window> window = Registered(type);
    if (!window) {
        Log::Error(Format("Error trying to get window of type {0}. Not found! Put window prefab with script {0} "
                          "attached to it inside Resources/{1}",
                          type.Name(), windowsResourcesFolder_));
    }
    return window;
}

Ref<RootCanvas> WindowsManager::FindCanvas(CanvasType type) {
    for (const Ref<RootCanvas>& canvas : canvases_) {
        if (canvas && canvas->GetCanvasType() == type)
            return canvas;
    }

    // Windows last as long as their manager, so their canvas must outlive the scene too.
    const Ref<SceneObject> object = SceneObject::Create(EnumName(type));
    object->KeepAcrossScenes();
    // Remembered for OnDestroy: an object kept across scenes would otherwise outlast the manager.
    defaultCanvases_.push_back(object);
    object->AddComponent<RectTransform>();
    object->AddComponent<Canvas>();
    object->AddComponent<CanvasScaler>();
    const Ref<RootCanvas> canvas = object->AddComponent<RootCanvas>();
    canvas->SetCanvasType(type);
    // Later lookups of this type find this canvas, so the default is made and the warning logged
    // once.
    canvases_.push_back(canvas);
    Log::Warning(Format("Canvas root of type {0} not found. Creating default one", EnumName(type)));
    return canvas;
}

void WindowsManager::OnDestroy() {
    for (const Ref<SceneObject>& canvas : defaultCanvases_) {
        // A canvas may already be gone by now, so each one is checked first.
        if (canvas)
            canvas->Destroy();
    }
}

} // namespace QuenvarFramework
