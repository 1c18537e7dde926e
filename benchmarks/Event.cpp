/*
 * Compares raising the engine's event with emitting a sigc++ signal, each to eight listeners that
 * add the amount to a total. Subscribing happens before the counter is made, so only raising is
 * timed and counted. The listeners' base class is what differs between the two sides.
 */
#include "engine/base/Event.h"

#include "benchmarks/Allocations.h"

#include <sigc++/sigc++.h>

#include <array>

namespace Benchmarks {
namespace {

constexpr std::size_t ListenerCount = 8;

/// On both sides the connection ends with the listener.
template <class Base>
struct Listener : Base {
    void OnChanged(int amount) { total += amount; }

    std::int64_t total = 0;
};

void Ours(benchmark::State& state) {
    using OurListener = Listener<Engine::Object>;
    std::array<OurListener, ListenerCount> listeners;
    Engine::Event<int> changed;
    for (OurListener& listener : listeners)
        changed.Subscribe(Engine::Bind(&listener, &OurListener::OnChanged));

    const AllocationCounter allocations(state);
    for (auto _ : state) {
        changed.Raise(1);
        // Nothing reads the totals, so this makes the compiler treat them as used and keep the
        // additions.
        benchmark::ClobberMemory();
    }
}

void Sigc(benchmark::State& state) {
    using SigcListener = Listener<sigc::trackable>;
    std::array<SigcListener, ListenerCount> listeners;
    sigc::signal<void(int)> changed;
    for (SigcListener& listener : listeners)
        changed.connect(sigc::mem_fun(listener, &SigcListener::OnChanged));

    const AllocationCounter allocations(state);
    for (auto _ : state) {
        changed.emit(1);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(Ours)->Name("Event/ours");
BENCHMARK(Sigc)->Name("Event/sigc");

} // namespace
} // namespace Benchmarks
