#pragma once

#include "VantrelSDK/Lotteries/LotteryHandler.h"

namespace VantrelSDK {

/// Whether a lottery's condition still locks it, and how far the player has come. Reads as `locked`.
struct LotteryLock {
    explicit operator bool() const { return locked; }
    bool operator==(const LotteryLock&) const = default;

    bool locked = false;
    int current = 1;
    int target = 1;
};

/// The lotteries that pay at once. Their states change only with a fetch or an enrolment; cooldowns count down by the
/// daily raffle's clock. An id that the server has not listed has no cooldown, no attempts and no lock.
///
///     Lottery::Instant().Enroll("scratch_card").Done(Bind(this, &Card::Reveal));
class InstantLotteryHandler final : public LotteryHandler {
public:
    using LotteryHandler::LotteryHandler;

    /// For each state that an enrolment applies. It may be subscribed to before `Lottery` is initialised.
    static Event<const InstantLotteryState&>& OnInstantLotteryChanged();

    /// The handler's own list, so it shows later changes.
    const std::vector<InstantLotteryState>& GetLotteries() const { return instantLotteriesBuffer_; }

    /// Always resolves: after a failure, with the states held before.
    IPromise<std::vector<InstantLotteryState>> FetchLotteries();

    /// Always resolves. A call that fails for any reason but the connection is repeated. All enrolments share two such
    /// retries, which come back with the next call that is answered or finds no connection.
    IPromise<LotteryResult> Enroll(const std::string& id);

    Duration GetLotteryCooldown(std::string_view id) const;
    bool IsOnCooldown(std::string_view id) const { return GetLotteryCooldown(id) > Duration(); }

    /// Negative if the server has counted more attempts than the configuration allows.
    int GetLotteryAttemptsLeft(std::string_view id) const;

    /// Null if there is none.
    const InstantLotteryConfig* GetConfig(std::string_view id) const;

    LotteryLock IsLocked(std::string_view id) const;

    /// Replaces the state of the same id, if one is held.
    void UpdateLottery(const InstantLotteryState& state);

private:
    struct EnrollInstantLotteryResponse;

    void SendEnrolment(const std::string& id, const Promise<LotteryResult>& enrolled);
    LotteryResult TakeEnrolment(const std::string& id, const EnrollInstantLotteryResponse& reply);

    std::vector<InstantLotteryState> instantLotteriesBuffer_;
    int attempts_ = 0;
};

} // namespace VantrelSDK
