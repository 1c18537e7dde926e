#pragma once

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/ICloudScriptManager.h"
#include "QuenvarFramework.Core/Contracts/IWalletManager.h"
#include "VantrelSDK/Lotteries/LotteryConfig.h"
#include "VantrelSDK/Lotteries/LotteryRecords.h"

namespace VantrelSDK {

/// The base of the three games. `Lottery` makes and owns the handlers.
class LotteryHandler : public Object {
public:
    explicit LotteryHandler(std::shared_ptr<const LotteryConfig> config) : config_(std::move(config)) {}
    LotteryHandler(const LotteryHandler&) = delete;

protected:
    /// Looked up at each use, because the handlers outlive a restart of the application and its modules do not.
    static Ref<ICloudScriptManager> Scripts() { return App<>::Core()->GetModule<ICloudScriptManager>(); }
    static Ref<IWalletManager> PlayerWallet() { return App<>::Core()->GetModule<IWalletManager>(); }

    /// A reply without a wallet says nothing about the balance.
    static void TakeBalance(const std::optional<Wallet>& wallet) {
        if (wallet)
            PlayerWallet()->ForceRefresh(wallet->pyxaCredits);
    }

    const std::shared_ptr<const LotteryConfig> config_;
};

} // namespace VantrelSDK
