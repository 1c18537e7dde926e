/*
 * Hides both buttons, starts the SDK and shows them by the live flag once it has called back;
 * after a failed start they stay hidden.
 */
#include "VantrelSDK/VantrelBootstrap.h"

#include "VantrelSDK/Vantrel.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace VantrelSDK {
namespace {

// A null `error` is allowed and leaves the message empty.
void LogFailure(const ErrorPtr& error) {
    Log::Error("Vantrel initialization failed: " + (error ? error->Message() : ""));
}

} // namespace

void VantrelBootstrap::Describe(TypeBuilder<VantrelBootstrap>& type) {
    type.Base<Component>().Field("Fortune", &VantrelBootstrap::fortune_);
}

void VantrelBootstrap::OnCreate() {
    // Hiding comes before `Init`, so that it can't undo what `OnInitialized` shows, however early
    // that runs.
    SetShown(false);
    SetFortuneShown(false);
    Vantrel::Init(Bind(this, &VantrelBootstrap::OnInitialized), LogFailure);
}

void VantrelBootstrap::OnInitialized() {
    Log::Info("Vantrel initialized");
    const IStatefulEvent<bool>& live = Vantrel::IsLive();
    SetShown(live.Value());
    SetFortuneShown(live.Value());
    live.OnValueChanged().Subscribe(Bind(this, &VantrelBootstrap::SetShown));
}

void VantrelBootstrap::SetShown(bool shown) {
    Owner().SetActive(shown);
}

void VantrelBootstrap::SetFortuneShown(bool shown) {
    if (fortune_)
        fortune_->SetActive(shown);
}

} // namespace VantrelSDK
