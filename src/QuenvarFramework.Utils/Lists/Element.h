#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/ui/RectTransform.h"

namespace QuenvarFramework {

/// The base of every view that a list can hold.
class Element : public Component {
public:
    static void Describe(TypeBuilder<Element>& type) { type.Namespace("QuenvarFramework.Utils.UI").Base<Component>(); }

    Ref<RectTransform> GetRectTransform() const { return Owner().GetComponent<RectTransform>(); }

    /// No list calls this.
    virtual void Clear() {}

    /// An `ElementSet` calls this once on each clone, before the clone is first shown.
    virtual void Init() {}

    virtual void Show() { Owner().SetActive(true); }
    virtual void Hide() { Owner().SetActive(false); }
};

} // namespace QuenvarFramework
