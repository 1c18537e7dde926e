#pragma once

#include "EngineNames.h"
#include "engine/ui/Image.h"

namespace ExampleGame {

/// Loads the menu behind a progress bar.
class Loading final : public Component {
public:
    static void Describe(TypeBuilder<Loading>& type);

private:
    void OnFirstFrame() override { StartRoutine(LoadScene()); }
    Routine LoadScene();

    Ref<Image> progress_;
};

/// Starts the SDK, if that has not been done. Nothing waits for it: the game can be played while the SDK logs in, or
/// cannot.
class SdkStarter final : public Component {
private:
    void OnCreate() override;
};

} // namespace ExampleGame
