/*
 * Replaces the global `operator new` and `operator delete`, so that each successful allocation
 * adds one to its own thread's count. An AllocationCounter keeps that count from its construction
 * and, on destruction, reports the growth since.
 */
#include "benchmarks/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t allocationCount = 0;

void* Counted(void* memory) {
    if (!memory)
        throw std::bad_alloc();
    // Comes after the null check, so that a failed allocation throws uncounted.
    ++allocationCount;
    return memory;
}

} // namespace

// The array and non-throwing forms call these.

void* operator new(std::size_t size) {
    return Counted(std::malloc(size));
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return Counted(std::aligned_alloc(static_cast<std::size_t>(alignment), size));
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

namespace Benchmarks {

AllocationCounter::AllocationCounter(benchmark::State& state) : state_(state), countAtStart_(allocationCount) {}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(allocationCount - countAtStart_);
    // kAvgIterations divides by the iterations: 3000 allocations over 1000 iterations show as 3.
    state_.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

} // namespace Benchmarks
