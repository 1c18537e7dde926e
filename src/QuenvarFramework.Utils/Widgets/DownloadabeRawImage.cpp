/*
 * Shows the texture of the latest SetUp call and hides the image while it is awaited. Each call
 * takes a number, and an arriving texture is shown only if its number is still the newest.
 */
#include "QuenvarFramework.Utils/Widgets/DownloadabeRawImage.h"

#include "QuenvarFramework.Utils/Animations/Rotator.h"
#include "engine/ui/Image.h"

namespace QuenvarFramework {

void DownloadabeRawImage::Describe(TypeBuilder<DownloadabeRawImage>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<Component>()
        .Field("loadingIcon", &DownloadabeRawImage::loadingIcon_)
        .Field("fallbackTexture", &DownloadabeRawImage::fallbackTexture_)
        .Field("image", &DownloadabeRawImage::image_);
}

void DownloadabeRawImage::SetUp(const IPromise<std::shared_ptr<Texture>>& promise) {
    // Raised even without a promise, so an earlier download cannot replace the fallback. After two
    // calls, a texture that arrives for number 1 finds 2 here and is dropped.
    const unsigned setUp = ++latestSetUp_;
    if (!promise)
        return Show(fallbackTexture_);
    ShowLoading(true);
    promise.Done(Guard(this, [this, setUp](const std::shared_ptr<Texture>& texture) {
        if (setUp == latestSetUp_)
            Show(texture);
    }));
}

void DownloadabeRawImage::SetTexture(std::shared_ptr<Texture> texture) {
    GetImage()->SetTexture(std::move(texture));
}

Ref<RawImage> DownloadabeRawImage::GetImage() {
    if (!image_)
        image_ = Owner().GetComponent<RawImage>();
    return image_;
}

void DownloadabeRawImage::OnFrame() {
    if (loadingIcon_ && loadingIcon_->IsActive())
        Rotator::Turn(*loadingIcon_);
}

void DownloadabeRawImage::ShowLoading(bool loading) {
    // The image is off while loading, so the previous texture does not show beside the icon.
    GetImage()->SetEnabled(!loading);
    if (loadingIcon_)
        loadingIcon_->SetActive(loading);
}

void DownloadabeRawImage::Show(std::shared_ptr<Texture> texture) {
    // The texture goes in before the image is enabled again, so the old one does not flash up.
    SetTexture(std::move(texture));
    ShowLoading(false);
}

} // namespace QuenvarFramework
