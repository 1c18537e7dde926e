#pragma once

#include "VantrelSDK/Lotteries/DailyLotteryHandler.h"
#include "VantrelSDK/Lotteries/InstantLotteryHandler.h"
#include "VantrelSDK/Lotteries/SlotMachineHandler.h"

namespace VantrelSDK {

/// The host's entry to the games of chance. The server decides every outcome. For the main thread.
///
///     Lottery::Init().Done(Guard(this, [this] {
///         Lottery::SlotMachine().Spin(10).Done(Bind(this, &Slots::ShowResult));
///     }));
class Lottery {
public:
    Lottery() = delete;

    /// Starts the SDK if need be, then loads the configuration and the player's standing. Calls share one promise;
    /// once that has been rejected, the next call tries again.
    static IPromise<> Init();

    static bool Initialized();

    /// Null until the SDK is up.
    static std::shared_ptr<const LotteryConfig> Config();

    /// These throw until `Initialized`. From then on the handlers last as long as the engine.
    static InstantLotteryHandler& Instant();
    static DailyLotteryHandler& Daily();
    static SlotMachineHandler& SlotMachine();
};

} // namespace VantrelSDK
