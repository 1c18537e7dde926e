#pragma once

#include "VantrelSDK/Lotteries/LotteryHandler.h"

namespace VantrelSDK {

struct SlotMachineResult {
    bool operator==(const SlotMachineResult&) const = default;

    bool success = false; ///< The bet was taken, whether it has won or not.
    float multiplier = 0;
    int reward = 0;
};

/// Bets Keplets on a multiplier that the server draws.
class SlotMachineHandler final : public LotteryHandler {
public:
    using LotteryHandler::LotteryHandler;

    /// Always resolves. A bet below 1 or above the balance fails without being sent.
    IPromise<SlotMachineResult> Spin(int betAmount);

    const SlotMachineConfig& GetConfig() const { return config_->slotMachine; }
};

} // namespace VantrelSDK
