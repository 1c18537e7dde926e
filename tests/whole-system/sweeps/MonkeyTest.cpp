#include "engine/assets/Resources.h"
#include "engine/assets/Scenes.h"
#include "engine/base/Time.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "support/game/LevelView.h"
#include "support/journey/Journey.h"

#include <gmock/gmock.h>
#include <malloc.h>

#include <random>

/// Null without the address sanitizer, whose allocator the C library knows nothing of.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes(); // NOLINT

namespace {
using namespace Engine;
using Support::FakeHttp;

double HeapMegabytes() {
    const std::size_t bytes =
        __sanitizer_get_current_allocated_bytes ? __sanitizer_get_current_allocated_bytes() : mallinfo2().uordblks;
    return static_cast<double>(bytes) / 1e6;
}

int Setting(const char* variable, int otherwise) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : otherwise;
}

/// Taps, drags, matches pairs, goes back and pauses at random, on a bad network. MONKEY_MINUTES and MONKEY_SEED choose
/// a longer or another run.
class Monkey : public Support::Journey, public testing::WithParamInterface<const char*> {
protected:
    void Act() {
        const int choice = Below(100);
        if (choice < 35)
            ui.TapAt(SomeButton());
        else if (choice < 45)
            ui.TapAt(SomePoint());
        else if (choice < 60)
            ui.Drag(SomePoint(), Slot<Screen>().Size() * Vector2{0.5F, 0.2F}, 1 + Below(12)); // To the game's platform.
        else if (choice < 75)
            MatchPairs();
        else if (choice < 88)
            ui.Drag(SomePoint(), SomePoint(), 1 + Below(12));
        else if (choice < 94)
            ui.Back();
        else if (choice < 96)
            ui.Press(Below(2) ? Key::Space : Key::A);
        else
            engine->SetPaused(!engine->IsPaused());
        Step(Below(4) == 0 ? Below(90) : Below(4));
    }

    /// Most requests go through.
    FakeHttp::Fate FateOf(const HttpRequest&) {
        const FakeHttp::Fate mishaps[] = {FakeHttp::Refuse(), FakeHttp::NeverAnswer(), FakeHttp::Delay(2)};
        return Below(8) == 0 ? mishaps[Below(std::size(mishaps))] : FakeHttp::Fate();
    }

private:
    int Below(std::size_t count) { return static_cast<int>(chance_() % count); }

    /// A few sensible drags in a row, without which no level would ever be won.
    void MatchPairs() {
        for (int moves = 2 + Below(24); moves > 0; --moves) {
            const Ref<ExampleGame::GameManager> game = ExampleGame::GameManager::Find();
            if (!game || !game->IsInPlay() || engine->IsPaused())
                return;
            if (const std::optional<Support::Move> move = Support::NextMove(*game))
                ui.Drag(move->from, move->to, 20);
            Step(10 + Below(30));
        }
    }

    Vector2 SomePoint() {
        return Slot<Screen>().Size() * Vector2{static_cast<float>(Below(1000)), static_cast<float>(Below(1000))} /
               1000.0F;
    }

    /// One that a tap would reach.
    Vector2 SomeButton() {
        std::vector<Ref<SceneObject>> buttons;
        Slot<UiSystem>().VisitGraphics([&](Graphic& graphic, const Placement&) {
            if (graphic.Owner().GetComponent<Button>())
                buttons.emplace_back(&graphic.Owner());
        });
        std::erase_if(buttons, [&](const Ref<SceneObject>& button) {
            const Ref<SceneObject> hit = Slot<UiSystem>().HitTest(ui.CenterOf(button)).object;
            return !hit || !hit->IsWithin(*button);
        });
        return buttons.empty() ? SomePoint() : ui.CenterOf(buttons[Below(buttons.size())]);
    }

    std::mt19937 chance_{static_cast<unsigned>(Setting("MONKEY_SEED", 1))};
};

TEST_P(Monkey, CausesNoExceptionAndTheMemoryLevelsOff) {
    const auto assets = Resources::LoadAll<Asset>(""); // Else the first visit to a scene would look like growth.
    GiveConsent();
    Save().SetInt("Stars", 1000); // The chest's unlimited lives: a monkey gives up five levels in its first minute.
    Scenes::Load(GetParam());
    ASSERT_TRUE(StepUntil(VantrelSDK::Lottery::Initialized));
    http->script = [&](const HttpRequest& request) { return FateOf(request); };

    const int minutes = Setting("MONKEY_MINUTES", 4);
    std::vector<double> heap;
    for (int minute = 0; minute < minutes && !HasFailure(); ++minute) {
        for (const double end = Time::UnscaledElapsed() + 60; Time::UnscaledElapsed() < end;)
            Act();
        EXPECT_THAT(log.Lines(LogLevel::Exception), testing::IsEmpty()) << "in minute " << minute;
        ExpectNoFaultInTheLog();
        http->requests.clear();
        heap.push_back(HeapMegabytes());
    }
    std::cout << Format("Heap: {0:F1} MB after a minute, {1:F1} MB at the end\n", heap.front(), heap.back());
    if (GetParam() == std::string_view("Boot")) {
        std::cout << Format("Reached level {0}, and the chest of level {1}\n", Save().GetInt("Level"),
                            Save().GetInt("LastGrabbedChest"));
        EXPECT_GT(Save().GetInt("Level"), 1) << "The monkey never got past a win";
    }

    // Pools and caches fill in the first third.
    const auto later = heap.begin() + (std::ssize(heap) + 2) / 3;
    constexpr double Slack = 3;
    EXPECT_THAT(std::vector(later, heap.end()),
                testing::Each(testing::Lt(*std::max_element(heap.begin(), later) + Slack)));
}

INSTANTIATE_TEST_SUITE_P(OverEachScene, Monkey, testing::Values("Boot", "Demo"));

} // namespace
