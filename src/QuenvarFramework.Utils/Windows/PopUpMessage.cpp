/*
 * Shows a localized message and hides itself when its time is up.
 */
#include "QuenvarFramework.Utils/Windows/PopUpMessage.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Core/Contracts/ITimer.h"
#include "engine/ui/Label.h"

namespace QuenvarFramework {

void PopUpMessage::Describe(TypeBuilder<PopUpMessage>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<Window>()
        .Field("showDuration", &PopUpMessage::showDuration_)
        .Field("messageText", &PopUpMessage::messageText_);
}

void PopUpMessage::OnStartShowing(const std::string& messageKey) {
    messageText_->SetText(App<>::Core()->Local()->GetText(messageKey));
    // The wait starts anew with each showing and runs on unscaled time, so slowing or pausing the
    // game's time does not keep the message on the screen.
    App<>::Core()->Timer()->WaitForUnscaled(showDuration_).Done(Bind(this, &PopUpMessage::Hide));
}

} // namespace QuenvarFramework
