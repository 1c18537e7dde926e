#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace Benchmarks {

/// Reports `allocations`: this thread's calls of `operator new` per iteration, while it lives. Make it last thing
/// before the loop.
///
///     const AllocationCounter allocations(state);
///     for (auto _ : state)
///         engine.Step();
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    AllocationCounter(const AllocationCounter&) = delete;
    ~AllocationCounter();

private:
    benchmark::State& state_;
    std::uint64_t countAtStart_;
};

} // namespace Benchmarks
