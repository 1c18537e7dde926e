#pragma once

#include "QuenvarFramework.Core/Contracts/ICustomOfferWall.h"
#include "QuenvarFramework.Core/StatefulEvent.h"
#include "QuenvarFramework.Utils/Lists/ElementFor.h"

namespace Engine {
class Button;
class Label;
class Texture;
} // namespace Engine

namespace QuenvarFramework {

class AsyncButton;
class DownloadabeRawImage;

/// One offer in a list, with the button that its status calls for. The offer's texts come from the server, and are
/// never read as markup.
class OfferView final : public ElementFor<std::shared_ptr<OfferData>> {
public:
    static void Describe(TypeBuilder<OfferView>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSetUp(const std::shared_ptr<OfferData>& offer) override;

    IPromise<> Accept();
    IPromise<> Claim();
    void OpenStorePage();
    void OnClockChanged(std::int64_t) { UpdateTimer(); }
    void UpdateTimer();

    std::shared_ptr<Texture> defaultIcon_;
    Ref<DownloadabeRawImage> icon_;
    Ref<Label> titleText_;
    Ref<Label> descriptionText_;
    Ref<Label> rewardText_;
    Ref<Label> timerText_;
    Ref<AsyncButton> acceptButton_;
    Ref<AsyncButton> claimRewardButton_;
    Ref<Label> statusText_;
    Ref<SceneObject> completedState_;
    Ref<Button> gameIconButton_;

    Ref<ICustomOfferWall> offerWall_;
    Ref<const IStatefulEvent<std::int64_t>> clock_; ///< While enabled.
};

} // namespace QuenvarFramework
