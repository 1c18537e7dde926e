/*
 * Drags toys with touches and checks what holds while they are carried, dropped in the pit, parked
 * on the platform or thrown back from it. SetUp swaps in a small level and spreads its toys out,
 * so that a drag can find them; `platform` then shows what is parked. The tests go through Drag
 * and Park or send single touches, and let time pass before they look, since picking, falling and
 * eating take some steps.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/graphics/Screen.h"
#include "example-game/levels/LevelTest.h"

namespace ExampleGame {
namespace {

class DraggingTest : public LevelTest {
protected:
    /// A small level, with its toys laid out apart from each other.
    void SetUp() override {
        // The asset has to be written before the level is loaded. Four drawn pairs and two pairs
        // of the currency make 12 toys.
        WriteAsset("Levels/Level_1.json", R"({ "$type": "Level", "ObjectsCount": 4 })");
        LevelTest::SetUp();
        EnterLevel(1);
        platform = game->matchHolder;
        float place = 0;
        for (const Ref<SceneObject>& toy : game->SpawnedObjects) {
            // Four toys to a row, rows two units apart: the toy with place 5 gets x = 1 * 2 - 3 =
            // -1 and z = 4.5 - 1 * 2 = 2.5.
            toy->SetPosition({std::fmod(place, 4.0F) * 2 - 3, -4.2F, 4.5F - std::floor(place / 4) * 2});
            ++place;
        }
        StepFor(1.5);
    }

    Ref<MatchHolder> platform;
};

TEST_F(DraggingTest, AHeldToyStaysUnderTheFingerAndInsideTheWalls) {
    const Toy toy = Pair(0)[0];
    for (const Vector3 place : {Vector3{-3, -2, 4.5F}, {3, -2, -4.5F}, {0, -2, -4}}) {
        Drag(toy, OnScreen(place), false);
        StepFor(0.3);
        EXPECT_EQ(game->MovedObject, toy);
        EXPECT_LT(toy->DistanceTo(place), 0.35F);
        EXPECT_LT(Angle(toy->Owner().Rotation(), Quaternion::Euler(toy->MatchSideRotation)), 1);
        EXPECT_FALSE(platform->HoldedItem) << "A toy is not parked while it is held";

        Slot<Input>().MoveTouch(Slot<Screen>().Size() * 3);
        StepFor(0.5);
        ExpectToysInPlayArea();
        // Back over the pit before letting go, so that the toy falls to the ground and not onto
        // the deck.
        Slot<Input>().MoveTouch(OnScreen({0, -2, -1.5F}));
        StepFor(0.5);
        Slot<Input>().CancelTouch();
        StepFor(1);
        EXPECT_FALSE(game->MovedObject);
        EXPECT_LT(toy->Owner().Position().y, -4);
    }
}

TEST_F(DraggingTest, ATouchOnTheFloorPicksAToyThatIsCloseEnough) {
    const Toy toy = Pair(0)[0];
    // Kinematic and shrunk, the toy stays where it is put and leaves the floor beside it free to
    // be touched.
    toy->RigBody->SetKinematic(true);
    toy->Owner().SetLocalScale({0.2F, 0.2F, 0.2F});
    toy->Owner().SetPosition({0, -5, -1.5F});
    // The reach lies between the two distances: 0.8 must pick nothing, 0.7 must pick the toy.
    for (const float distance : {0.8F, 0.7F}) {
        Slot<Input>().BeginTouch(OnScreen({distance, -5, -1.5F}));
        Step();
        EXPECT_EQ(game->MovedObject == toy, distance < 0.75F);
        Slot<Input>().EndTouch({});
        Step(2);
    }
}

TEST_F(DraggingTest, ThePlatformThrowsBackAStrangerAndEatsAPair) {
    const std::vector<Toy> pair = Pair(0);
    const Toy stranger = Pair(1)[0];
    Park(pair[0]);
    Drag(stranger, PlatformPoint());
    EXPECT_FALSE(stranger->CanInteract);
    StepFor(1.5);
    EXPECT_TRUE(stranger->CanInteract);
    EXPECT_GT(stranger->Owner().Position().z, -2.5F);
    EXPECT_EQ(platform->HoldedItem, pair[0]);

    Drag(pair[1], PlatformPoint());
    Slot<Input>().BeginTouch(OnScreen(pair[0]->Owner().Position()));
    Step();
    EXPECT_FALSE(game->MovedObject) << "With its partner there, a toy cannot be taken back";
    ASSERT_TRUE(StepUntil([&] { return game->EatAnimator->IsPlaying("Eat"); }, 2));
    StepFor(0.2);
    ui.Screenshot("LevelEating");
    ASSERT_TRUE(StepUntil([&] { return !pair[0] && !pair[1]; }, 2));
    // 12 toys less the eaten pair. The goal stays at 0 because it counts pairs of the currency.
    EXPECT_EQ(Toys().size(), 10);
    EXPECT_EQ(ui.TextOf("Goal"), "0 of 2");
}

TEST_F(DraggingTest, ALoneParkedToyCanBeTakenBack) {
    const Toy toy = Pair(0)[0];
    Park(toy);
    Drag(toy, OnScreen({0, -2, -1.5F}));
    StepFor(1);
    EXPECT_FALSE(platform->HoldedItem);
    ExpectToysInPlayArea();
    // Both merges prove that the slot is free again and that the toy taken back can still be
    // paired.
    Merge(Pair(1));
    Merge(Pair(0));
}

TEST_F(DraggingTest, ABoosterParksAPairOrThePartnerAndIsOnlySpentOnThat) {
    ui.Tap("BoosterButton");
    WaitForWindow(GameScreen::BuyBooster);
    Popups().HideAllWindows();
    Player().AddBooster(20);

    // The partner, though the player holds it.
    const std::vector<Toy> pair = Pair(0);
    Park(pair[0]);
    Drag(pair[1], OnScreen({0, -2, 2}), false);
    game->Booster();
    EXPECT_EQ(platform->HoldedCopy, pair[1]);
    Slot<Input>().EndTouch({});

    // However often it is asked for, each pair costs one.
    ASSERT_TRUE(StepUntil([&] {
        game->Booster();
        return game->SpawnedObjects.empty();
    }));
    // 12 toys are six pairs, so 20 - 6 = 14; the many calls made while a pair is being eaten cost
    // nothing.
    EXPECT_EQ(Player().Boosters(), 14);
}

TEST_F(DraggingTest, ABoosterCatchesAToyThatIsBeingThrownBack) {
    Player().AddBooster(1);
    const std::vector<Toy> pair = Pair(0);
    Park(pair[0]);
    pair[1]->Bounce({3, -1, 5});
    Step(3);
    game->Booster();
    EXPECT_TRUE(StepUntil([&] { return !pair[0] && !pair[1]; }, 3));
}

TEST_F(DraggingTest, AToyHeldAcrossAPauseIsDroppedByTheNextTouch) {
    const Toy toy = Pair(0)[0];
    const Vector2 otherToy = VisiblePoint(Pair(1)[0]).value();
    Drag(toy, OnScreen({0, -2, -1.5F}), false);
    Popups().OpenWindow(GameScreen::PauseMenu);
    // The finger lifts while the window is open, so one later touch has to drop the old toy and
    // take the other.
    Slot<Input>().EndTouch({});
    Step(2);
    Popups().HideAllWindows();
    Slot<Input>().BeginTouch(otherToy);
    StepFor(1);
    EXPECT_EQ(game->MovedObject, Pair(1)[0]);
    EXPECT_LT(toy->Owner().Position().y, -4);
}

TEST_F(LevelTest, NoToyLeavesThePlayAreaHoweverHardItIsFlung) {
    EnterLevel(30);
    ExpectToysInPlayArea();
    for (const float speed : {20.0F, 60.0F, 300.0F}) {
        for (const Toy& toy : Toys()) {
            const auto any = [&] { return Random::Range(-speed, speed); };
            toy->RigBody->SetVelocity({any(), any(), any()});
        }
        StepFor(4);
        ExpectToysInPlayArea();
    }
    // A parked toy counts as being at rest whatever its body does.
    const auto isAsleep = [](const Toy& toy) { return toy->IsOnPlatform || toy->RigBody->IsSleeping(); };
    EXPECT_TRUE(StepUntil([&] { return std::ranges::all_of(Toys(), isAsleep); }))
        << "The pile must not shiver for ever";
}

} // namespace
} // namespace ExampleGame
