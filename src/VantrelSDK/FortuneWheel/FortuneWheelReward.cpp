/*
 * Shows one reward of the wheel as an amount with a matching icon, and can pulse that icon along a
 * curve. OnSetUp also resets the scale that VictoryRoutine changes.
 */
#include "VantrelSDK/FortuneWheel/FortuneWheelReward.h"

#include "engine/base/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace VantrelSDK {

void KepletIcon::Describe(TypeBuilder<KepletIcon>& type) {
    type.Namespace("VantrelSDK.FortuneWheel").Field("amount", &KepletIcon::amount).Field("icon", &KepletIcon::icon);
}

void FortuneWheelReward::Describe(TypeBuilder<FortuneWheelReward>& type) {
    type.Namespace("VantrelSDK.FortuneWheel")
        .Base<Element>()
        .Field("rewardIcon", &FortuneWheelReward::rewardIcon_)
        .Field("rewardAmount", &FortuneWheelReward::rewardAmount_)
        .Field("victoryCurve", &FortuneWheelReward::victoryCurve_)
        .Field("iconsMap", &FortuneWheelReward::iconsMap_);
}

void FortuneWheelReward::OnSetUp(const int& reward) {
    SetIconScale(1);
    rewardAmount_->SetText(std::to_string(reward));
    if (iconsMap_.empty())
        return;
    // Needs an exact amount: with icons for 10 and 50, a reward of 50 gets the second, while 20
    // falls back to the first.
    const auto match = std::ranges::find(iconsMap_, reward, &KepletIcon::amount);
    rewardIcon_->SetSprite(match != iconsMap_.end() ? match->icon : iconsMap_.front().icon);
}

Routine FortuneWheelReward::VictoryRoutine() {
    for (float t = 0; t < 1;) {
        // Adding twice the delta makes the pulse last about half a second. Frames of 0.3 give t =
        // 0.6, then 1.2, so the curve can be read past 1.
        t += 2 * Time::Delta();
        SetIconScale(victoryCurve_.Evaluate(t));
        co_await NextFrame();
    }
    // The curve need not end at 1, so the normal size is set outright.
    SetIconScale(1);
}

void FortuneWheelReward::SetIconScale(float scale) {
    rewardIcon_->Owner().SetLocalScale(Vector3::One() * scale);
}

} // namespace VantrelSDK
