#pragma once

#include "QuenvarFramework.Core/Application/ILoadingScreen.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace QuenvarFramework {

/// The boot's loading screen, with a bar that eases towards the reported progress. Bar and version label are optional.
class LoadingScreen : public Component, public ILoadingScreen {
public:
    static void Describe(TypeBuilder<LoadingScreen>& type);

    /// Starts with an empty bar.
    IPromise<> Show() override;
    IPromise<> Hide() override;
    void SetLoadProgress(float progress) override { currentLoadingProgress_ = progress; }
    void SetVersion(const std::string& version) override;

private:
    void OnFrame() override;

    Ref<Image> loadingBar_;
    Ref<Label> versionText_;
    float currentLoadingProgress_ = 0;
};

} // namespace QuenvarFramework
