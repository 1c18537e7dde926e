/*
 * Settles plain promises on behalf of others: one follows a single source for `Then`, another
 * gathers the inputs of `All` through callbacks that share one count.
 */
#include "QuenvarFramework.Core/Promises/Promise.h"

namespace QuenvarFramework::Detail {

template class PromiseData<void>;

DerivedPromise::DerivedPromise(bool mainThreadOnly) {
    // Passes the restriction on, so that listeners added to the derived promise from other threads
    // are handed over too.
    const auto derived = mainThreadOnly ? Promise<>::CreateForMainThread() : Promise<>::Create();
    promise = derived;
    forwardProgress = [derived](float progress) { derived.ReportProgress(progress); };
}

PromiseData<void>& DerivedPromise::DataOf(const IBasePromise& derived) {
    return static_cast<PromiseData<void>&>(derived.Core());
}

void ResolveDerived(const IBasePromise& derived) {
    DerivedPromise::DataOf(derived).Resolve({});
}

void RejectDerived(const IBasePromise& derived, const ErrorPtr& error) {
    DerivedPromise::DataOf(derived).Reject(error);
}

struct PromiseTally::Shared {
    Promise<> result = Promise<>::Create();
    Action<float> progress;
    std::size_t total = 0;
    std::size_t current = 0;
};

PromiseTally::PromiseTally(std::size_t total, Action<float> progress) : shared_(std::make_shared<Shared>()) {
    shared_->progress = std::move(progress);
    shared_->total = total;
    // Without inputs, no callback would come to resolve the result.
    if (total == 0)
        shared_->result.Resolve();
}

IPromise<> PromiseTally::Result() const {
    return shared_->result;
}

void PromiseTally::Succeed() const {
    Shared& tally = *shared_;
    ++tally.current;
    // With four inputs, the third success reports 0.75 and the fourth 1, before the result
    // resolves.
    tally.progress(static_cast<float>(tally.current) / static_cast<float>(tally.total));
    if (tally.current >= tally.total && tally.result.IsPending())
        tally.result.Resolve();
}

void PromiseTally::Fail(const ErrorPtr& error) const {
    // Only the first failure counts; `Reject` would log an error for each later one.
    if (shared_->result.IsPending())
        shared_->result.Reject(error);
}

} // namespace QuenvarFramework::Detail
