#pragma once

#include "VantrelSDK/Vantrel.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Demo {

/// The demonstration scene: one button for each thing that a host asks of the SDK. Space and A enrol in the test
/// lotteries, and the log shows how that went.
class ExampleGame : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ExampleGame>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Init();
    void InitLotteries();
    void Retry();
    void OnVantrelInitialized();
    void OnVantrelFailed(const Engine::ErrorPtr& e);
    void Connected_OnValueChanged(bool connected);
    void InstantLotteryHandler_OnInstantLotteryChanged(const VantrelSDK::InstantLotteryState& obj);
    void IncrementTestQuests();
    void IncrementTestAchievement();
    void ToggleBanner();
    void ShowKeplets(int amount);

    enum class View { Loading, Main, Error };
    void Show(View view, const std::string& error = {});

    Engine::Ref<Engine::SceneObject> loadingObject_;
    Engine::Ref<Engine::SceneObject> mainScreen_;
    Engine::Ref<Engine::Label> kepletsAmountText_;
    Engine::Ref<Engine::Label> errorText_;
    Engine::Ref<Engine::Button> incrementQuestButton_;
    Engine::Ref<Engine::Button> incrementAchievementButton_;
    Engine::Ref<Engine::Button> showProgressButton_;
    Engine::Ref<Engine::Button> watchRewardedAdButton_;
    Engine::Ref<Engine::Button> watchInterstitialAdButton_;
    Engine::Ref<Engine::Button> toggleBanner_;
    Engine::Ref<Engine::Button> retryButton_;
    Engine::Ref<Engine::Button> showRateUs_;
    Engine::Ref<Engine::Button> spendKeplet_;

    bool disconnected_ = false;
};

/// The least that a host can do: it starts the SDK and ignores the outcome.
class Halvorn : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Halvorn>& type);

private:
    void OnFirstFrame() override;
    void OnVantrelInitialized() {}
    void OnVantrelFailed(const Engine::ErrorPtr&) {}
};

} // namespace Demo
