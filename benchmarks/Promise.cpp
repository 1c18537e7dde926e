#include "QuenvarFramework.Core/Promises/Promise.h"

#include "benchmarks/Allocations.h"

#define BOOST_THREAD_VERSION 4
#include <boost/thread/future.hpp>

#include <future>
#include <thread>

namespace Benchmarks {
namespace {

/// The C library skips the atomic part of a lock until a second thread has existed. In a game one always has.
void BecomeThreaded() {
    std::thread([] {}).join();
}

void Ours(benchmark::State& state) {
    using QuenvarFramework::Promise;
    BecomeThreaded();
    Promise<int>::Create(); // The pool's first promise is its only allocation.
    int total = 0;

    const AllocationCounter allocations(state);
    for (auto _ : state) {
        const auto promise = Promise<int>::Create();
        promise.Done([&total](int result) { total += result; });
        promise.Resolve(1);
        benchmark::DoNotOptimize(total);
    }
}

/// A standard future takes no callback, so this one is spared storing it.
void Std(benchmark::State& state) {
    BecomeThreaded();
    int total = 0;

    const AllocationCounter allocations(state);
    for (auto _ : state) {
        std::promise<int> promise;
        std::future<int> future = promise.get_future();
        promise.set_value(1);
        total += future.get();
        benchmark::DoNotOptimize(total);
    }
}

void Boost(benchmark::State& state) {
    BecomeThreaded();
    int total = 0;

    const AllocationCounter allocations(state);
    for (auto _ : state) {
        boost::promise<int> promise;
        const auto done = promise.get_future().then(boost::launch::sync,
                                                    [&total](boost::future<int> result) { total += result.get(); });
        promise.set_value(1);
        benchmark::DoNotOptimize(total);
    }
}

BENCHMARK(Ours)->Name("Promise/ours");
BENCHMARK(Std)->Name("Promise/std");
BENCHMARK(Boost)->Name("Promise/boost");

} // namespace
} // namespace Benchmarks
