#pragma once

#include "QuenvarFramework.Core/Promises/IPromise.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class RawImage;
class Texture;
} // namespace Engine

namespace QuenvarFramework {

/// Shows a texture that arrives later, and spins `loadingIcon` until it does. A download that fails leaves it spinning.
///
///     avatar_->SetUp(app->Net()->DownloadImage(url));
class DownloadabeRawImage : public Component {
public:
    static void Describe(TypeBuilder<DownloadabeRawImage>& type);

    /// Without a promise it shows `fallbackTexture`. What an earlier call still waits for is never shown.
    void SetUp(const IPromise<std::shared_ptr<Texture>>& promise);

    void SetTexture(std::shared_ptr<Texture> texture);
    Ref<RawImage> GetImage();

private:
    void OnFrame() override;
    void ShowLoading(bool loading);
    void Show(std::shared_ptr<Texture> texture);

    Ref<SceneObject> loadingIcon_; ///< Optional.
    std::shared_ptr<Texture> fallbackTexture_;
    Ref<RawImage> image_; ///< The raw image on the same object, if empty.
    unsigned latestSetUp_ = 0;
};

} // namespace QuenvarFramework
