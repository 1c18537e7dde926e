/*
 * Pins down when component hooks run and how scene objects live, move and die. Most tests add
 * Probes, advance frames with Step and compare the text that the hooks have left in the trace;
 * TakeTrace empties it, so a comparison covers what happened since the last one. The rest look at
 * fixed steps, poses and the teardown of slots.
 */
#include "Probe.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"

using namespace Engine;

using ComponentTest = SceneTest;

TEST_F(ComponentTest, HooksRunInOrderFromCreationToQuit) {
    const Ref<Probe> a = Add("a");
    EXPECT_EQ(TakeTrace(), "a.create a.enable ");
    Step(2);
    EXPECT_EQ(TakeTrace(), "a.first a.frame a.frame ");
    // The component ends up enabled, and the next frame must not bring a second "first".
    for (const bool enabled : {false, true, false, true})
        a->SetEnabled(enabled);
    TakeTrace();
    Step();
    engine->SetPaused(true);
    // Pausing what is already paused must not call the hook again.
    engine->SetPaused(true);
    Quit();
    EXPECT_EQ(TakeTrace(), "a.frame a.pause a.quit a.disable a.destroy ");
    EXPECT_FALSE(a);
}

TEST_F(ComponentTest, AnInactiveBranchWaitsForItsFirstActivation) {
    const Ref<SceneObject> root = SceneObject::Create("root");
    root->SetActive(false);
    Add("b", &Add("a", root)->Owner());
    // This object is inactive itself, so activating the root leaves its probe without a single
    // hook, even at destruction.
    Add("never", root)->Owner().SetActive(false);
    Step();
    EXPECT_EQ(TakeTrace(), "");

    root->SetActive(true);
    // The whole branch is created before any of it is enabled, so an enable hook can count on its
    // neighbours.
    EXPECT_EQ(TakeTrace(), "a.create b.create a.enable b.enable ");
    root->Destroy();
    // Destroy disables at once, but the destroy hooks and the clearing of references wait for the
    // next frame.
    EXPECT_EQ(TakeTrace(), "a.disable b.disable ");
    EXPECT_TRUE(root);
    Step();
    EXPECT_EQ(TakeTrace(), "a.destroy b.destroy ");
    EXPECT_FALSE(root);
}

TEST_F(ComponentTest, WhatAFrameEnablesIsSetUpBeforeItIsDrawn) {
    engine->On(FramePhase::Draw).Subscribe([&] { trace += "draw "; });
    Add("a", nullptr, [&](Probe&, std::string_view hook) {
        if (hook == "frame")
            Add("b");
    });
    TakeTrace();
    Step();
    // The new probe catches up to "first" before the draw phase, but gets no frame hook in this
    // frame.
    EXPECT_EQ(TakeTrace(), "a.first a.frame b.create b.enable b.first draw ");
}

TEST_F(ComponentTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    Add("a", nullptr, [](Probe&, std::string_view hook) {
        if (hook == "frame")
            throw Error("boom");
    });
    Add("b");
    // One handler of a phase that throws leaves the next its turn.
    engine->On(FramePhase::Answers).Subscribe([] { throw Error("no answer"); });
    engine->On(FramePhase::Answers).Subscribe([&] { trace += "answers "; });
    TakeTrace();
    Step();
    const std::string frame = TakeTrace();
    EXPECT_TRUE(frame.starts_with("answers ")) << frame;
    EXPECT_TRUE(frame.ends_with("a.frame b.frame ")) << frame;
    EXPECT_EQ(log.TakeErrors(), (std::vector<std::string>{"Error: no answer", "Error: boom"}));
}

// A random stress test: hooks change the scene while it is being walked, and in the end creations
// and destructions, like enables and disables, must balance.
TEST_F(ComponentTest, HooksMayAddMoveSwitchAndDestroyAnything) {
    std::vector<Ref<Probe>> probes;
    int budget = 20'000;
    Probe::Reaction meddle = [&](Probe&, std::string_view) {
        // References to destroyed probes compare equal to null and must go before one is picked.
        std::erase(probes, nullptr);
        if (budget-- <= 0 || probes.empty() || Random::Value() < 0.7F)
            return;
        const auto pick = [&] { return probes[Random::Range(0, static_cast<int>(probes.size()))]; };
        const Ref<Probe> victim = pick();
        SceneObject& other = pick()->Owner();
        switch (Random::Range(0, 8)) {
        case 0: victim->Owner().Destroy(); break;
        case 1: victim->Remove(); break;
        case 2: victim->Owner().SetActive(!victim->Owner().IsActiveSelf()); break;
        case 3: victim->SetEnabled(!victim->IsEnabled()); break;
        // An object can't go under its own descendant, as SetParent would throw, so in that case
        // it moves to the top level.
        case 4: victim->Owner().SetParent(other.IsWithin(victim->Owner()) ? nullptr : &other); break;
        default: probes.push_back(Add("p", &other, meddle));
        }
    };
    while (budget > 0) {
        probes.push_back(Add("p", nullptr, meddle));
        Step();
    }
    Quit();

    const auto count = [&](std::string_view hook) {
        int found = 0;
        // The search resumes one past the last match; starting at 1 misses nothing, since each
        // entry begins with "p.".
        for (std::size_t at = 0; (at = trace.find(hook, at + 1)) != std::string::npos;)
            ++found;
        return found;
    };
    EXPECT_EQ(count("create"), count("destroy"));
    EXPECT_EQ(count("enable"), count("disable"));
}

TEST_F(ComponentTest, FixedStepsAndTimedDestructionFollowScaledTime) {
    int steps = 0;
    engine->On(FramePhase::FixedStep).Subscribe([&] { ++steps; });
    const Ref<SceneObject> object = SceneObject::Create("timed");
    object->DestroyAfter(1.1F);
    Time::SetScale(0.5F);
    StepFor(2.02);
    // 2.02 seconds at half speed are 1.01 scaled ones, short of the 1.1 after which the object
    // goes; another 0.2 brings 1.11.
    EXPECT_EQ(steps, 50);
    EXPECT_TRUE(object);
    StepFor(0.2);
    EXPECT_FALSE(object);
}

TEST_F(ComponentTest, ReparentingCanKeepTheWorldPose) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(Quaternion::Euler({0, 0, 90}));
    parent->SetLocalScale({2, 2, 2});
    const Ref<SceneObject> child = SceneObject::Create("child", parent);
    child->SetLocalPosition({1, 0, 0});
    // The child's (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved by the parent to
    // (10, 2, 0).
    EXPECT_LT(Distance(child->Position(), {10, 2, 0}), 1e-4F);
    EXPECT_THROW(parent->SetParent(child), Error);

    child->SetParent(nullptr, true);
    EXPECT_LT(Distance(child->LocalPosition(), {10, 2, 0}), 1e-4F);
    child->SetParent(parent, true);
    EXPECT_LT(Distance(child->LocalPosition(), {1, 0, 0}), 1e-4F);
    EXPECT_EQ(child->LocalScale(), Vector3::One());
}

TEST_F(ComponentTest, SlotsOutliveTheObjectsAndDieInReverseOrder) {
    struct First {
        std::string* trace = nullptr;
        ~First() { *trace += "first "; }
    };
    struct Second {
        // Reads the other slot while dying, which works because slots made later are destroyed
        // earlier.
        ~Second() { *Slot<First>().trace += "second "; }
    };
    Slot<First>().trace = &trace;
    Slot<Second>();
    Add("a");
    EXPECT_THROW(Provide<Second>(), Error);
    EXPECT_THROW(Runtime(), Error);
    // Launching again ends the running engine first: objects, then slots. The new one starts
    // without First, and FindSlot doesn't create it.
    Launch();
    EXPECT_TRUE(trace.ends_with("a.destroy second first ")) << trace;
    EXPECT_EQ(FindSlot<First>(), nullptr);
}
