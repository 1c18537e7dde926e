/*
 * Looks up the link under the pointer when the label is clicked, tells the listeners, and then
 * opens it if that is switched on.
 */
#include "QuenvarFramework.Utils/Widgets/HyperLink.h"

#include "engine/base/Slot.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"

namespace QuenvarFramework {

void HyperLink::Describe(TypeBuilder<HyperLink>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<Component>()
        .Field("openLinkOnClick", &HyperLink::openLinkOnClick_)
        .Field("text", &HyperLink::text_);
}

Ref<Label> HyperLink::Text() {
    if (!text_)
        text_ = Owner().GetComponent<Label>();
    return text_;
}

void HyperLink::OnPointerClick(const PointerEvent&) {
    const std::optional<std::string> link = Text()->LinkAt(Slot<Input>().PointerPosition());
    // A click on plain text ends here, with no event.
    if (!link)
        return;
    onLinkClicked_.Raise(*link);
    // The link is a local copy, so a listener that changes the label's text does not change what
    // is opened.
    if (openLinkOnClick_)
        Slot<Device>().OpenLink(*link);
}

} // namespace QuenvarFramework
