#include "benchmarks/Allocations.h"
#include "engine/device/Device.h"
#include "engine/net/HttpTransport.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"

namespace Benchmarks {
namespace {

using namespace Engine;

class Idle : public Component {};

void SceneFrame(benchmark::State& state) {
    constexpr int FamilySize = 10;
    Runtime engine;
    // These join every frame of a real program.
    Slot<Preferences>();
    Slot<HttpTransport>();
    Slot<Device>();

    Ref<SceneObject> parent;
    for (int i = 0; i < state.range(0); ++i) {
        const bool isRoot = i % FamilySize == 0;
        const Ref<SceneObject> object = SceneObject::Create("Idle", isRoot ? nullptr : parent);
        object->AddComponent<Idle>();
        if (isRoot)
            parent = object;
    }
    // The first frame and the first fixed step find out which components have no work.
    for (int i = 0; i < 5; ++i)
        engine.Step();

    const AllocationCounter allocations(state);
    for (auto _ : state)
        engine.Step();
}

BENCHMARK(SceneFrame)->Arg(100)->Arg(10000);

} // namespace
} // namespace Benchmarks
