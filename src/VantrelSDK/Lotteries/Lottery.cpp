#include "VantrelSDK/Lotteries/Lottery.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/ICloudConfigManager.h"
#include "VantrelSDK/Vantrel.h"
#include "engine/base/Slot.h"

namespace VantrelSDK {
namespace {

/// What stands behind `Lottery` in the running engine.
class Lotteries : public Object {
public:
    IPromise<> Init() {
        if (initPromise_ && initPromise_.CurrentState() != PromiseState::Rejected)
            return initPromise_;
        initPromise_ = Promise<>::Create();
        if (config)
            Reload();
        else
            Vantrel::Init(Bind(this, &Lotteries::Load), Bind(this, &Lotteries::Fail));
        return initPromise_;
    }

    std::shared_ptr<LotteryConfig> config;
    bool initialized = false;
    std::unique_ptr<InstantLotteryHandler> instantLotteries;
    std::unique_ptr<DailyLotteryHandler> daily;
    std::unique_ptr<SlotMachineHandler> slotMachine;

private:
    void Load() {
        const Ref<IApp> app = App<>::Core();
        cloudConfig_ = app->GetModule<ICloudConfigManager>();
        scripts_ = app->GetModule<ICloudScriptManager>();
        wallet_ = app->GetModule<IWalletManager>();
        if (!cloudConfig_ || !scripts_ || !wallet_) {
            return Fail(MakeError(ErrorKind::InvalidOperation,
                                  "Lottery needs the modules ICloudConfigManager, ICloudScriptManager and "
                                  "IWalletManager"));
        }
        config = std::make_shared<LotteryConfig>();
        Reload();
    }

    void Reload() { cloudConfig_->LoadConfig(config).Always(Bind(this, &Lotteries::CreateHandlers)); }

    void CreateHandlers() {
        instantLotteries = std::make_unique<InstantLotteryHandler>(scripts_, wallet_, config);
        daily = std::make_unique<DailyLotteryHandler>(scripts_, wallet_, config);
        slotMachine = std::make_unique<SlotMachineHandler>(scripts_, wallet_, config);
        instantLotteries->FetchLotteries().Done(Guard(this, [this](const auto&) {
            daily->FetchLotteryData().Then(Bind(this, &Lotteries::Succeed), Bind(this, &Lotteries::Fail));
        }));
    }

    void Succeed() {
        initialized = true;
        initPromise_.Resolve();
    }

    // On a copy, because a listener that tries again replaces the promise.
    void Fail(const ErrorPtr& error) { Promise<>(initPromise_).Reject(error); }

    Ref<ICloudConfigManager> cloudConfig_;
    Ref<ICloudScriptManager> scripts_;
    Ref<IWalletManager> wallet_;
    Promise<> initPromise_;
};

Lotteries& Ready() {
    if (!Lottery::Initialized())
        throw Error(ErrorKind::InvalidOperation,
                    "Lottery is not initialized. Call Lottery.Init().Done(() => {}) first!");
    return Slot<Lotteries>();
}

} // namespace

IPromise<> Lottery::Init() {
    return Slot<Lotteries>().Init();
}

bool Lottery::Initialized() {
    return Slot<Lotteries>().initialized;
}

std::shared_ptr<const LotteryConfig> Lottery::Config() {
    return Slot<Lotteries>().config;
}

InstantLotteryHandler& Lottery::Instant() {
    return *Ready().instantLotteries;
}

DailyLotteryHandler& Lottery::Daily() {
    return *Ready().daily;
}

SlotMachineHandler& Lottery::SlotMachine() {
    return *Ready().slotMachine;
}

} // namespace VantrelSDK
