#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Pointer.h"

namespace Engine {
class Label;
}

namespace QuenvarFramework {

/// Makes the links of a rich-text label clickable. The label needs `catchesPointer`.
class HyperLink : public Component, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<HyperLink>& type);

    /// With the link's identifier, before `openLinkOnClick` has it opened as an address.
    Event<const std::string&>& OnLinkClicked() { return onLinkClicked_; }

    Ref<Label> Text();

private:
    void OnPointerClick(const PointerEvent&) override;

    bool openLinkOnClick_ = true;
    Event<const std::string&> onLinkClicked_;
    Ref<Label> text_; ///< The label on the same object, if empty.
};

} // namespace QuenvarFramework
