#include "QuenvarFramework.Playfab/RegisterTypes.h"
#include "QuenvarFramework.Utils/Cloud/LeaderboardViews.h"
#include "QuenvarFramework.Utils/Lists/InfiniteElementSet.h"
#include "benchmarks/Allocations.h"
#include "engine/assets/Resources.h"
#include "engine/base/Math.h"
#include "engine/desktop/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/ScrollView.h"

namespace Benchmarks {
namespace {

using namespace QuenvarFramework;

/// An engine that shows the template `screen`, with that many of the leaderboard's rows in its list. It does not draw.
class ShownList {
public:
    ShownList(const char* screen, int rowCount) : engine(Settings()) {
        std::vector<ILeaderboard::Entry> rows;
        for (int i = 0; i < rowCount; ++i) {
            const auto& row = rows.emplace_back(std::make_shared<LeaderboardPlayerEntry>());
            row->position = i + 1;
            row->displayName = "Player " + std::to_string(i);
            row->score = 999 - i % 900;
        }
        const Ref<SceneObject> root = Instantiate(Resources::Load<SceneObject>(screen));
        view = root->GetComponentInChildren<ScrollView>();
        set = root->GetComponentInChildren<ElementSet>();
        set->SetUp<LeaderboardEntryView>(rows);
        // The first frame and the first fixed step find out which components have no work.
        for (int i = 0; i < 5; ++i)
            engine.Step();
    }

    Runtime engine;
    Ref<ScrollView> view;
    Ref<ElementSet> set;

private:
    static RuntimeSettings Settings() {
        RegisterPlayfabTypes();
        return {.dataFolder = "",
                .resourceFolders = {SOURCE_FOLDER "/benchmarks/Resources", SOURCE_FOLDER "/src/VantrelSDK/Resources"}};
    }
};

void UiFrame(benchmark::State& state, int rowCount) {
    ShownList list("PlainList", rowCount);
    const AllocationCounter allocations(state);
    for (auto _ : state)
        list.engine.Step();
}

/// A fast fling from end to end and back, which recycles a row in every other frame.
void ListScroll(benchmark::State& state) {
    ShownList list("RecyclingList", static_cast<int>(state.range(0)));
    const Ref<InfiniteElementSet> rows = list.set.As<InfiniteElementSet>();
    const float end = list.view->MaxOffset();
    float step = 76;

    const AllocationCounter allocations(state);
    for (auto _ : state) {
        if (const float next = list.view->Offset() + step; next < 0 || next > end)
            step = -step;
        list.view->ScrollTo(list.view->Offset() + step);
        rows->UpdateElements();
        list.engine.Step();
    }
}

/// The plain list scrolling, with its picture at 540 x 960. Under 16.7 ms of real time is 60 frames a second.
void DrawnList(benchmark::State& state) {
    ShownList list("PlainList", 50);
    Engine::Window window({.title = "", .offscreen = true});
    for (auto _ : state) {
        list.view->ScrollTo(Repeat(list.view->Offset() + 31, list.view->MaxOffset()));
        list.engine.Step();
        window.Present();
    }
}

BENCHMARK_CAPTURE(UiFrame, idle, 50);
BENCHMARK(DrawnList)->Name("UiFrame/drawn")->UseRealTime()->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(ListScroll)->Arg(100)->Arg(10000);

} // namespace
} // namespace Benchmarks
