#pragma once

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/ICloudAuthentication.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Pointer.h"

namespace QuenvarFramework {

/// A click offers to open the account's web interface. Without a login module it does nothing.
class CloudAuthButton : public Component, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<CloudAuthButton>& type) {
        type.Namespace("QuenvarFramework.Utils.UI").Base<Component>();
    }

private:
    void OnPointerClick(const PointerEvent&) override {
        const Ref<IApp> app = App<>::Core();
        if (const Ref<ICloudAuthentication> cloud = app ? app->GetModule<ICloudAuthentication>() : nullptr)
            cloud->OpenWebInterface();
    }
};

} // namespace QuenvarFramework
