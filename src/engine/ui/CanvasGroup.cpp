#include "engine/ui/CanvasGroup.h"

namespace Engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Base<Component>()
        .Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable_)
        .Field("blocksPointer", &CanvasGroup::blocksPointer_);
}

} // namespace Engine
