#pragma once

#include "QuenvarFramework.Core/Application/App.h"

namespace QuenvarFramework {

/// A component that is told when every module has settled; in its first frame, if they have by then.
class AppListener : public Component {
protected:
    virtual void OnAppInitialized() {}

    void OnFirstFrame() override {
        App<>::WaitForState(AppState::ModulesInitialized, Bind(this, &AppListener::OnAppInitialized));
    }
};

} // namespace QuenvarFramework
