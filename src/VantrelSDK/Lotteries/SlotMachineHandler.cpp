/*
 * Sends a bet to the server's slot machine script and turns the reply into a SlotMachineResult,
 * passing on any new balance on the way.
 */
#include "VantrelSDK/Lotteries/SlotMachineHandler.h"

namespace VantrelSDK {
namespace {

struct SlotMachineRequest {
    static void Describe(TypeBuilder<SlotMachineRequest>& type) { type.Field("bet", &SlotMachineRequest::bet); }

    int bet = 0;
};

struct SlotMachineResponse : Response {
    static void Describe(TypeBuilder<SlotMachineResponse>& type) {
        type.Base<Response>()
            .Field("reward", &SlotMachineResponse::reward)
            .Field("multiplier", &SlotMachineResponse::multiplier)
            .Field("wallet", &SlotMachineResponse::wallet);
    }

    int reward = 0;
    float multiplier = 0;
    std::optional<Wallet> wallet;
};

} // namespace

IPromise<SlotMachineResult> SlotMachineHandler::Spin(int betAmount) {
    // Settles hopeless bets without a request: with 50 credits, bets of 0 and 51 stop here and 50
    // goes out. The empty result has `success` false.
    if (betAmount <= 0 || betAmount > PlayerWallet()->Credits().Value())
        return Promise<SlotMachineResult>::Resolved({});
    const auto rolled = Promise<SlotMachineResult>::Create();
    Scripts()
        ->ExecuteCloudScript<SlotMachineResponse>("RollSlotMachine", SlotMachineRequest{betAmount}, true)
        .Done([rolled](const CloudScriptResult<SlotMachineResponse>& result) {
            // The call and the script's own reply must both have succeeded.
            if (result.code != CloudScriptResponseCode::OK || !result.reply.Accepted())
                return rolled.Resolve({});
            // Before the promise resolves, so that whoever waits on it finds the wallet already
            // updated.
            TakeBalance(result.reply.wallet);
            rolled.Resolve({true, result.reply.multiplier, result.reply.reward});
        });
    return rolled;
}

} // namespace VantrelSDK
