/*
 * Holds the server's states of the instant lotteries and answers questions about them by id,
 * together with the shared configuration. FetchLotteries replaces the whole list. Enroll goes
 * through SendEnrolment, which repeats failed calls, to TakeEnrolment, which applies the reply's
 * balance and states. UpdateLottery is where single states change and the event is raised.
 */
#include "VantrelSDK/Lotteries/InstantLotteryHandler.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Slot.h"

#include <algorithm>

namespace VantrelSDK {
namespace {

// Two repeats after the first call, so an enrolment sends at most three.
constexpr int MaxRetries = 2;

// The list is optional so that a reply without one can be told from an empty one: the first keeps
// the states held, the second clears them.
struct InstantLotteryData {
    static void Describe(TypeBuilder<InstantLotteryData>& type) {
        type.Field("instantLotteries", &InstantLotteryData::instantLotteries);
    }

    std::optional<std::vector<InstantLotteryState>> instantLotteries;
};

// Lives in a slot and not in the handler, because each load of the lotteries creates a new
// handler, and subscriptions have to outlast it.
struct InstantLotteryEvents {
    Event<const InstantLotteryState&> changed;
};

/// The first record with this id, or null.
auto* FindById(auto& records, std::string_view id) {
    const auto found = std::ranges::find_if(records, [id](const auto& record) { return record.id == id; });
    return found == records.end() ? nullptr : &*found;
}

} // namespace

// The script's answer to an enrolment: `state` belongs to the lottery entered, `affectedLotteries`
// to those that changed along with it.
struct InstantLotteryHandler::EnrollInstantLotteryResponse : Response {
    static void Describe(TypeBuilder<EnrollInstantLotteryResponse>& type) {
        type.Base<Response>()
            .Field("reward", &EnrollInstantLotteryResponse::reward)
            .Field("state", &EnrollInstantLotteryResponse::state)
            .Field("affectedLotteries", &EnrollInstantLotteryResponse::affectedLotteries)
            .Field("wallet", &EnrollInstantLotteryResponse::wallet);
    }

    int reward = 0;
    InstantLotteryState state;
    std::vector<InstantLotteryState> affectedLotteries;
    std::optional<Wallet> wallet;
};

Event<const InstantLotteryState&>& InstantLotteryHandler::OnInstantLotteryChanged() {
    return Slot<InstantLotteryEvents>().changed;
}

IPromise<std::vector<InstantLotteryState>> InstantLotteryHandler::FetchLotteries() {
    const auto fetched = Promise<std::vector<InstantLotteryState>>::Create();
    Scripts()
        ->ExecuteCloudScript<InstantLotteryData>("GetInstantLotteries")
        .Done(Guard(this, [this, fetched](const CloudScriptResult<InstantLotteryData>& result) {
            // The code is not looked at; a reply that brings no list simply leaves the old states
            // to resolve with.
            if (result.reply.instantLotteries)
                instantLotteriesBuffer_ = *result.reply.instantLotteries;
            fetched.Resolve(instantLotteriesBuffer_);
        }));
    return fetched;
}

IPromise<LotteryResult> InstantLotteryHandler::Enroll(const std::string& id) {
    const auto enrolled = Promise<LotteryResult>::Create();
    SendEnrolment(id, enrolled);
    return enrolled;
}

// Passes the same promise on to each repeat, so the caller waits for one answer only. Starting
// with attempts_ at 0, the first failure makes it 1 and the second 2, each with a new call; the
// third resolves with UnknownError and leaves it at 2.
void InstantLotteryHandler::SendEnrolment(const std::string& id, const Promise<LotteryResult>& enrolled) {
    Scripts()
        ->ExecuteCloudScript<EnrollInstantLotteryResponse>("EnrollInstantLottery", id, true)
        .Done(Guard(this, [this, id, enrolled](const CloudScriptResult<EnrollInstantLotteryResponse>& result) {
            using enum CloudScriptResponseCode;
            // OK means only that the script has answered. Whether it accepted the enrolment is for
            // TakeEnrolment to find out.
            if (result.code == OK) {
                attempts_ = 0;
                enrolled.Resolve(TakeEnrolment(id, result.reply));
            } else if (result.code == NoInternet || result.code == NotLoggedIn) {
                attempts_ = 0;
                enrolled.Resolve({LotteryResultType::ConnectionError});
            } else if (attempts_ < MaxRetries) {
                ++attempts_;
                SendEnrolment(id, enrolled);
            } else {
                enrolled.Resolve({LotteryResultType::UnknownError});
            }
        }));
}

LotteryResult InstantLotteryHandler::TakeEnrolment(const std::string& id, const EnrollInstantLotteryResponse& reply) {
    // Stands unless the script accepts. Everything below is applied before the caller's promise
    // resolves, so its listeners can already ask for the new cooldown.
    LotteryResult result{LotteryResultType::InvalidRequest};
    if (reply.Accepted()) {
        result = {LotteryResultType::Success, reply.reward};
        if (reply.reward > 0)
            TakeBalance(reply.wallet);
        for (const InstantLotteryState& affected : reply.affectedLotteries)
            UpdateLottery(affected);
        // Comes last, so it wins if the affected lotteries include the same id.
        UpdateLottery(reply.state);
    }
    if (!reply.error.empty())
        Log::Error(Format("Enroll Instant Lottery with id '{0}': {1}", id, reply.error));
    return result;
}

Duration InstantLotteryHandler::GetLotteryCooldown(std::string_view id) const {
    const InstantLotteryState* state = FindById(instantLotteriesBuffer_, id);
    return state ? state->GetCooldown() : Duration();
}

int InstantLotteryHandler::GetLotteryAttemptsLeft(std::string_view id) const {
    const InstantLotteryState* state = FindById(instantLotteriesBuffer_, id);
    if (!state)
        return 0;
    // With 5 attempts allowed and 2 made, 3 are left. A listed lottery without a configuration is
    // logged and has none.
    if (const InstantLotteryConfig* config = GetConfig(id))
        return SaturatingSubtract(config->maximumAttempts, state->attemptsMade);
    Log::Error(Format("InstantLotteryConfig with id '{0}' not found!", id));
    return 0;
}

const InstantLotteryConfig* InstantLotteryHandler::GetConfig(std::string_view id) const {
    return FindById(config_->instantLotteries, id);
}

LotteryLock InstantLotteryHandler::IsLocked(std::string_view id) const {
    const InstantLotteryState* state = FindById(instantLotteriesBuffer_, id);
    const InstantLotteryConfig* config = GetConfig(id);
    // Without a usable condition the default applies: not locked, 1 of 1.
    if (!state || !config || config->condition.type.empty() || config->condition.targetAmount == 0)
        return {};
    const int target = config->condition.targetAmount;
    // With a target of 10, a counter of 4 gives locked at 4 of 10, and a counter of 12 gives
    // unlocked at 10 of 10, as progress is capped.
    return {state->conditionCounter < target, std::min(state->conditionCounter, target), target};
}

void InstantLotteryHandler::UpdateLottery(const InstantLotteryState& state) {
    // A state whose id is not held is dropped: it is neither added nor announced.
    if (InstantLotteryState* held = FindById(instantLotteriesBuffer_, state.id)) {
        *held = state;
        OnInstantLotteryChanged().Raise(state);
    }
}

} // namespace VantrelSDK
