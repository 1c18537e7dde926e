/*
 * Animates windows in and out by moving them into a container of a root canvas, scaling and fading
 * that container, and then returning them to their canvases. Start copies the list and launches
 * ShowRoutine or HideRoutine; both call hooks before and after Play, which drives the look over
 * time. The two directions have separate state and may overlap, and the manager counts as
 * animating until both have ended. The top bar rides along in a container when a full-screen
 * window changes its visibility.
 */
#include "QuenvarFramework.Windows/WindowsManager.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/ui/RectTransform.h"

namespace QuenvarFramework {
namespace {

/// Brings the container to the front at full size. A single window grows from its own centre, a group from the
/// canvas's.
void Prepare(const RootCanvas::Container& container, const std::vector<Ref<Window>>& windows) {
    SceneObject& object = container.Owner();
    object.SetLocalScale(Vector3::One());
    object.SetAsLastSibling();
    if (windows.size() == 1)
        object.SetPosition(windows.front()->Owner().Position());
    else
        object.SetLocalPosition({});
}

} // namespace

bool WindowsManager::IsShowingAnimation() const {
    return show_.IsRunning() || hide_.IsRunning();
}

void WindowsManager::StartShowAnimation(WindowSpan windows) {
    if (!windows.empty())
        Start(show_, windows, ShowRoutine());
}

void WindowsManager::StartHideAnimation(WindowSpan windows) {
    if (!windows.empty())
        Start(hide_, windows, HideRoutine());
}

void WindowsManager::Start(Animation& animation, WindowSpan windows, Routine routine) {
    // Filled before StartRoutine, whose first step already reads the list.
    animation.windows.assign(windows.begin(), windows.end());
    // Makes IsShowingAnimation true during the first step, so a request made by a hook there is
    // queued instead of starting an action inside this one.
    animation.starting = true;
    animation.routine = StartRoutine(std::move(routine));
    animation.starting = false;
}

Routine WindowsManager::ShowRoutine() {
    const Ref<RootCanvas> canvas = FindCanvas(show_.windows.front()->GetCanvasType());
    const RootCanvas::Container container = canvas->ShowContainer();
    Prepare(container, show_.windows);

    TopBarChange topBarChange = TopBarChange::None;
    for (const Ref<Window>& window : show_.windows) {
        // Comes before the hook, so that the window is already visible and back at its default
        // position when OnStartShowing runs.
        window->SetShown();
        RunLogged([&] { window->OnStartShowing(); });
        if (topBarChange == TopBarChange::None)
            topBarChange = BeginTopBarChange(*window, *canvas);
        container.Take(window->Owner());
    }

    co_await Play(container, true);

    for (const Ref<Window>& window : show_.windows) {
        ReturnToCanvas(*window, container);
        // Each window goes to the front in turn, so a list of B, p ends with p in front of B.
        window->Owner().SetAsLastSibling();
        RunLogged([&] { window->OnShown(); });
        // The exchange leaves None behind, so the bar is settled once, after the first window's
        // OnShown, and later passes do nothing.
        EndTopBarChange(std::exchange(topBarChange, TopBarChange::None));
    }
}

Routine WindowsManager::HideRoutine() {
    const RootCanvas::Container container = FindCanvas(hide_.windows.front()->GetCanvasType())->HideContainer();
    Prepare(container, hide_.windows);

    for (const Ref<Window>& window : hide_.windows) {
        RunLogged([&] { window->OnStartHiding(); });
        container.Take(window->Owner());
    }

    co_await Play(container, false);

    for (const Ref<Window>& window : hide_.windows) {
        ReturnToCanvas(*window, container);
        // Logged apart from OnHidden, so that a throwing listener does not cost the window its own
        // hook.
        RunLogged([&] { window->SetHidden(); }); // runs the listeners of its hide promise
        RunLogged([&] { window->OnHidden(); });
    }
}

Routine WindowsManager::Play(RootCanvas::Container container, bool forwards) {
    // With a duration of 0.5 and frames of 0.125, t steps by 0.25 and the look is set at 0, 0.25,
    // 0.5, 0.75 and 1, or in reverse order when hiding. A duration of zero or less skips the loop,
    // and with it the division.
    for (float t = 0; animationDuration_ > 0 && t <= 1;) {
        const float at = forwards ? t : 1 - t;
        container.SetLook(animationScaleCurve_.Evaluate(at), animationAlphaCurve_.Evaluate(at));
        t += Time::UnscaledDelta() / animationDuration_;
        co_await NextFrame();
    }
}

void WindowsManager::ReturnToCanvas(Window& window, const RootCanvas::Container& container) {
    // Looks up the window's own canvas, since the container belongs to the canvas of the first
    // window in the list, which may be of another type.
    container.Move(window.Owner(), FindCanvas(window.GetCanvasType())->GetRectTransform()->Owner());
}

WindowsManager::TopBarChange WindowsManager::BeginTopBarChange(const Window& window, RootCanvas& canvas) {
    if (!topBar_ || !window.IsFullScreen() || window.ShowTopBar() == topBar_->IsShown())
        return TopBarChange::None;
    SceneObject& bar = topBar_->GetRectTransform()->Owner();
    if (!window.ShowTopBar()) {
        // The bar stays shown while it leaves with the hide container; EndTopBarChange switches it
        // off afterwards.
        canvas.HideContainer().Take(bar);
        return TopBarChange::Disappears;
    }
    topBar_->SetShown(true);
    canvas.ShowContainer().Take(bar);
    return TopBarChange::Appears;
}

void WindowsManager::EndTopBarChange(TopBarChange change) {
    if (change == TopBarChange::None)
        return;
    if (change == TopBarChange::Disappears)
        topBar_->SetShown(false);
    SceneObject& bar = topBar_->GetRectTransform()->Owner();
    // Undoes what riding in a container did to the bar, using the parent and position that
    // SetUpTopBar recorded.
    bar.SetParent(topBarParent_);
    bar.SetLocalScale(Vector3::One());
    topBar_->GetRectTransform()->SetAnchoredPosition(topBarStartPos_);
}

} // namespace QuenvarFramework
