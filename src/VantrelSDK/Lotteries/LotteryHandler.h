#pragma once

#include "QuenvarFramework.Core/Contracts/ICloudScriptManager.h"
#include "QuenvarFramework.Core/Contracts/IWalletManager.h"
#include "VantrelSDK/Lotteries/LotteryConfig.h"
#include "VantrelSDK/Lotteries/LotteryRecords.h"

namespace VantrelSDK {

/// The base of the three games. `Lottery` makes and owns the handlers.
class LotteryHandler : public Object {
public:
    LotteryHandler(Ref<ICloudScriptManager> scripts, Ref<IWalletManager> wallet,
                   std::shared_ptr<const LotteryConfig> config)
        : scripts_(std::move(scripts)), wallet_(std::move(wallet)), config_(std::move(config)) {}
    LotteryHandler(const LotteryHandler&) = delete;

protected:
    /// A reply without a wallet says nothing about the balance.
    void TakeBalance(const std::optional<Wallet>& wallet) const {
        if (wallet)
            wallet_->ForceRefresh(wallet->pyxaCredits);
    }

    const Ref<ICloudScriptManager> scripts_;
    const Ref<IWalletManager> wallet_;
    const std::shared_ptr<const LotteryConfig> config_;
};

} // namespace VantrelSDK
