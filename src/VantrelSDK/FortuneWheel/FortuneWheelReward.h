#pragma once

#include "QuenvarFramework.Utils/Lists/ElementFor.h"
#include "VantrelSDK/FrameworkNames.h"
#include "engine/scene/Curve.h"

namespace Engine {
class Image;
class Label;
class Sprite;
} // namespace Engine

namespace VantrelSDK {

struct KepletIcon {
    static void Describe(TypeBuilder<KepletIcon>& type);

    int amount = 0;
    std::shared_ptr<Sprite> icon;
};

/// One segment of the wheel; its value is the prize. It shows the icon of exactly that amount, else the first one.
class FortuneWheelReward : public ElementFor<int> {
public:
    static void Describe(TypeBuilder<FortuneWheelReward>& type);

    /// Scales the icon along `victoryCurve` for half a second.
    void SetVictorious() { StartRoutine(VictoryRoutine()); }

private:
    void OnSetUp(const int& reward) override;
    Routine VictoryRoutine();
    void SetIconScale(float scale);

    Ref<Image> rewardIcon_;
    Ref<Label> rewardAmount_;
    Curve victoryCurve_;
    std::vector<KepletIcon> iconsMap_;
};

} // namespace VantrelSDK
