/*
 * Turns requests to show, hide and restack windows into queued actions, and runs them one at a
 * time while no animation is playing. Request queues an action and tries the queue at once;
 * OnFrame tries it again after looking at the back key. An action changes windowStack_ and hands
 * the windows that come or go to StartShowAnimation or StartHideAnimation, often by way of
 * windowBuffer_. Window hooks run inside an animation's first step, so what they request waits in
 * the queue.
 */
#include "QuenvarFramework.Windows/WindowsManager.h"

#include "engine/base/Log.h"
#include "engine/base/Slot.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace QuenvarFramework {
namespace {

/// Searches from the top; `rend()` if the stack holds only pop-ups.
auto TopFullScreen(std::vector<Ref<Window>>& stack) {
    return std::find_if(stack.rbegin(), stack.rend(), [](const Ref<Window>& window) { return window->IsFullScreen(); });
}

} // namespace

// ---- Requests

void WindowsManager::Show(const Ref<Window>& window) {
    if (!window)
        Log::Error("Cannot show window! Argument is null");
    else if (window->IsFullScreen())
        Request(Guard(this, [this, window] { ShowFullScreen(window); }));
    else
        Request(Guard(this, [this, window] { ShowSingle(window); }));
}

void WindowsManager::Hide(Window& window) {
    // A pop-up's hide is queued without trying the queue, so it waits for the next frame or
    // request. A full-screen window must be the top-most one and shown, because HideTop takes
    // whichever is on top; otherwise the call does nothing.
    if (!window.IsFullScreen()) {
        actionQueue_.push_back(Guard(this, [this, popUp = Ref(&window)] { HidePopUp(popUp); }));
        return;
    }
    const auto top = TopFullScreen(windowStack_);
    if (top != windowStack_.rend() && *top == &window && window.IsShown())
        HideTopFullScreenWindow();
}

void WindowsManager::OnBackClick(Window& window) {
    if (window.IsFullScreen())
        HideTopFullScreenWindow();
    else
        Request(Guard(this, [this, popUp = Ref(&window)] { HidePopUp(popUp); }));
}

void WindowsManager::HideTopFullScreenWindow() {
    Request(Bind(this, &WindowsManager::HideTop));
}

void WindowsManager::HideAll() {
    Request(Bind(this, &WindowsManager::HideEveryWindow));
}

void WindowsManager::SetStack(std::vector<Ref<IWindow>> windows) {
    Request(Guard(this, [this, windows = std::move(windows)] { ReplaceStack(windows); }));
}

void WindowsManager::SetStackOfTypes(std::vector<const Type*> types) {
    // The types are looked up when the action runs, not when the stack was requested.
    Request(Guard(this, [this, types = std::move(types)] {
        std::vector<Ref<IWindow>> windows;
        for (const Type* type : types)
            windows.push_back(FindWindow(*type));
        ReplaceStack(windows);
    }));
}

void WindowsManager::SetTopBarShown(bool visible) {
    if (topBar_)
        topBar_->SetShown(visible);
}

Ref<IWindow> WindowsManager::GetTopWindow() const {
    return windowStack_.empty() ? nullptr : windowStack_.back();
}

Ref<IWindow> WindowsManager::GetBottomWindow() const {
    return windowStack_.empty() ? nullptr : windowStack_.front();
}

std::vector<Ref<IWindow>> WindowsManager::GetWindowStack() const {
    // Top first, while SetStack takes its list bottom first, so a saved stack has to be reversed
    // before it is set again.
    return {windowStack_.rbegin(), windowStack_.rend()};
}

// ---- The queue

void WindowsManager::OnFrame() {
    if (!windowStack_.empty() && Slot<Input>().WasPressed(Key::Back))
        OnBackKey();
    ProcessActionQueue();
}

void WindowsManager::OnBackKey() {
    const Ref<Window> top = windowStack_.back();
    if (!top->CanBeClosed())
        return;
    if (top->IsFullScreen()) {
        HideTopFullScreenWindow();
    } else {
        // Popped now rather than in the action, so a second press during an animation reaches the
        // window below. The action can then use HideSingle, which leaves the stack alone.
        windowStack_.pop_back();
        actionQueue_.push_back(Guard(this, [this, top] { HideSingle(top); }));
    }
}

void WindowsManager::Request(Action<> action) {
    actionQueue_.push_back(std::move(action));
    ProcessActionQueue();
}

void WindowsManager::ProcessActionQueue() {
    if (actionQueue_.empty() || IsShowingAnimation())
        return;
    // Taken off the queue before it runs, since the hooks it calls may queue further actions.
    const Action<> action = std::move(actionQueue_.front());
    actionQueue_.pop_front();
    action();
}

// ---- Actions. Each reads the stack when it runs, not when it was queued.

void WindowsManager::ShowSingle(const Ref<Window>& window) {
    if (window->IsShown())
        return;
    // Stacked before the animation starts, so that hooks in its first step already find this
    // window on top.
    windowStack_.push_back(window);
    StartShowAnimation({&window, 1});
}

void WindowsManager::ShowFullScreen(const Ref<Window>& window) {
    if (window->IsShown())
        return;
    // With full-screen A under pop-ups p and q, showing B sends q, p and A to the hide animation.
    // A also stays stacked, leaving A, B, so that HideTop can bring it back. Hiding and showing
    // run side by side.
    PopPopUpsIntoBuffer();
    if (!windowStack_.empty())
        windowBuffer_.push_back(windowStack_.back());
    StartHideAnimation(windowBuffer_);
    ShowSingle(window);
}

void WindowsManager::HideSingle(const Ref<Window>& window) {
    StartHideAnimation({&window, 1});
}

void WindowsManager::HidePopUp(const Ref<Window>& window) {
    if (!window->IsShown())
        return;
    HideSingle(window);
    // The window may have left the stack already, popped by the back key. Otherwise the entry
    // nearest the top goes: base() points one past the reverse iterator's element, so
    // next(found).base() is the element itself.
    const auto found = std::find(windowStack_.rbegin(), windowStack_.rend(), window);
    if (found != windowStack_.rend())
        windowStack_.erase(std::next(found).base());
}

// Takes the top full-screen window away with the pop-ups above it, then shows what was beneath.
// For A, B, p, it hides p and B and shows A. If there are only pop-ups, they leave and nothing is
// shown.
void WindowsManager::HideTop() {
    PopPopUpsIntoBuffer();
    if (!windowStack_.empty()) {
        windowBuffer_.push_back(windowStack_.back());
        windowStack_.pop_back();
    }
    StartHideAnimation(windowBuffer_);
    ShowCurrentStack();
}

void WindowsManager::HideEveryWindow() {
    windowBuffer_.clear();
    // Collected from the instances rather than the stack, so a window that is shown but no longer
    // stacked is hidden too.
    std::ranges::copy_if(windowInstances_, std::back_inserter(windowBuffer_),
                         [](const Ref<Window>& window) { return window->IsShown(); });
    windowStack_.clear();
    StartHideAnimation(windowBuffer_);
}

void WindowsManager::ReplaceStack(const std::vector<Ref<IWindow>>& windows) {
    windowStack_.clear();
    for (const Ref<IWindow>& entry : windows) {
        const Ref<Window> window = entry.As<Window>();
        // An entry gets in only if it is the very instance registered for its type.
        if (window && Registered(window->GetType()) == window)
            windowStack_.push_back(window);
    }
    ShowCurrentStack();
}

void WindowsManager::ShowCurrentStack() {
    const auto top = TopFullScreen(windowStack_);
    // For A, B, p with A and B full-screen, the range is B, p. Without a full-screen window it is
    // the whole stack, and rend() must not be advanced.
    const auto first = top == windowStack_.rend() ? windowStack_.begin() : std::next(top).base();
    StartShowAnimation({first, windowStack_.end()});
}

void WindowsManager::PopPopUpsIntoBuffer() {
    // Overwrites what the last action left in the buffer. The pop-ups land top first: A, p, q
    // gives a buffer of q, p and a stack of A.
    windowBuffer_.assign(windowStack_.rbegin(), TopFullScreen(windowStack_));
    windowStack_.resize(windowStack_.size() - windowBuffer_.size());
}

} // namespace QuenvarFramework
