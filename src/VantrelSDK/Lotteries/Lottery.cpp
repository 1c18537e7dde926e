/*
 * Loads the lotteries once and gives access to their handlers through static functions. One
 * Lotteries object in the engine's slot holds everything. Its load runs in a chain: Vantrel, the
 * cloud configuration, the instant lotteries, the daily raffle, and then Succeed. Until that end,
 * the functions that return a handler throw.
 */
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
        // Only a rejected attempt is replaced. While one is pending or has succeeded, further
        // calls get the same promise, so calling Init repeatedly does no harm.
        if (!initPromise_ || initPromise_.CurrentState() == PromiseState::Rejected) {
            initPromise_ = Promise<>::Create();
            Vantrel::Init(Bind(this, &Lotteries::Load), Bind(this, &Lotteries::Fail));
        } else if (initPromise_.IsPending() && config && !app_) {
            Load(); // A restart of the application has taken the answers that the load was waiting for.
        }
        return initPromise_;
    }

    std::shared_ptr<LotteryConfig> config;
    bool initialized = false;
    std::unique_ptr<InstantLotteryHandler> instantLotteries;
    std::unique_ptr<DailyLotteryHandler> daily;
    std::unique_ptr<SlotMachineHandler> slotMachine;

private:
    void Load() {
        app_ = App<>::Core();
        const Ref<ICloudConfigManager> cloudConfig = app_->GetModule<ICloudConfigManager>();
        if (!cloudConfig || !app_->GetModule<ICloudScriptManager>() || !app_->GetModule<IWalletManager>()) {
            return Fail(MakeError(ErrorKind::InvalidOperation,
                                  "Lottery needs the modules ICloudConfigManager, ICloudScriptManager and "
                                  "IWalletManager"));
        }
        // Kept when a load is repeated, so pointers that Config has handed out see the newly
        // loaded values.
        if (!config)
            config = std::make_shared<LotteryConfig>();
        // The handlers are created even if the download fails, and then work with what the
        // configuration holds.
        cloudConfig->LoadConfig(config).Always(Bind(this, &Lotteries::CreateHandlers));
    }

    void CreateHandlers() {
        instantLotteries = std::make_unique<InstantLotteryHandler>(config);
        daily = std::make_unique<DailyLotteryHandler>(config);
        slotMachine = std::make_unique<SlotMachineHandler>(config);
        // The daily raffle decides the outcome: the instant fetch resolves even after a failure,
        // whereas a failed daily fetch rejects the whole initialisation.
        instantLotteries->FetchLotteries().Done(Guard(this, [this](const auto&) {
            daily->FetchLotteryData().Then(Bind(this, &Lotteries::Succeed), Bind(this, &Lotteries::Fail));
        }));
    }

    void Succeed() {
        // Set before resolving, because listeners may ask for a handler at once, and Ready would
        // still throw.
        initialized = true;
        initPromise_.Resolve();
    }

    // On a copy, because a listener that tries again replaces the promise.
    void Fail(const ErrorPtr& error) { Promise<>(initPromise_).Reject(error); }

    Ref<IApp> app_; ///< The one that the latest load has asked.
    Promise<> initPromise_;
};

// Also guards the handler pointers, which are null until CreateHandlers has run.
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
    // Does not go through Ready: null until a load has found its modules, and possibly not filled
    // yet after that.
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
