/*
 * Measures writing and reading 200 quest records as JSON, with the engine's reflection and with
 * nlohmann. Ours and Nlohmann offer the same two static functions, so one template for each
 * direction serves both libraries. Each benchmark first checks that the library keeps the records
 * intact, and only then counts allocations and loops.
 */
#include "benchmarks/Allocations.h"
#include "engine/reflection/Json.h"

#include <nlohmann/json.hpp>

namespace Benchmarks {
namespace {

struct Quest {
    static void Describe(Engine::TypeBuilder<Quest>& type) {
        type.Field("unlockTimestamp", &Quest::unlockTimestamp)
            .Field("id", &Quest::id)
            .Field("rewardClaimed", &Quest::rewardClaimed)
            .Field("progress", &Quest::progress)
            .Field("completedTimesAmount", &Quest::completedTimesAmount);
    }

    // Compares every field, so the checks before the loops notice any value that changes on the
    // way.
    bool operator==(const Quest&) const = default;

    std::int64_t unlockTimestamp = 0;
    std::string id;
    bool rewardClaimed = false;
    int progress = 0;
    int completedTimesAmount = 0;
};

struct QuestList {
    static void Describe(Engine::TypeBuilder<QuestList>& type) { type.Field("quests", &QuestList::quests); }

    std::vector<Quest> quests;
};

// The macro uses the member names as JSON keys. They must equal the names given in Describe, since
// each library reads text that the other wrote.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Quest, unlockTimestamp, id, rewardClaimed, progress, completedTimesAmount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(QuestList, quests)

struct Ours {
    static std::string Write(const QuestList& list) { return Engine::ToJson(list); }
    static QuestList Read(std::string_view text) { return Engine::FromJson<QuestList>(text); }
};

struct Nlohmann {
    static std::string Write(const QuestList& list) { return nlohmann::json(list).dump(); }
    static QuestList Read(std::string_view text) { return nlohmann::json::parse(text).get<QuestList>(); }
};

QuestList SampleQuests() {
    QuestList list;
    // The records vary with i: number 6 unlocks at 1,800,021,600, is claimed, and has progress 42
    // and 1 completion.
    for (int i = 0; i < 200; ++i)
        list.quests.push_back({1'800'000'000 + i * 3600, "daily_quest_" + std::to_string(i), i % 3 == 0, i * 7, i % 5});
    return list;
}

template <class Library>
void Write(benchmark::State& state) {
    // Nlohmann reads back what either library wrote, so both are held to the same reader.
    const QuestList list = SampleQuests();
    if (Nlohmann::Read(Library::Write(list)).quests != list.quests)
        state.SkipWithError("The text does not hold the records");

    const AllocationCounter allocations(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(Library::Write(list));
}

template <class Library>
void Read(benchmark::State& state) {
    // Both libraries parse the same text, written by Ours, so their times compare like with like.
    const std::string text = Ours::Write(SampleQuests());
    if (Library::Read(text).quests != SampleQuests().quests)
        state.SkipWithError("The records differ from those written");

    const AllocationCounter allocations(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(Library::Read(text));
}

BENCHMARK(Write<Ours>)->Name("RecordWrite/ours");
BENCHMARK(Write<Nlohmann>)->Name("RecordWrite/nlohmann");
BENCHMARK(Read<Ours>)->Name("RecordRead/ours");
BENCHMARK(Read<Nlohmann>)->Name("RecordRead/nlohmann");

} // namespace
} // namespace Benchmarks
