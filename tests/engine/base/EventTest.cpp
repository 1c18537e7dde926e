/*
 * Covers the lifetime rules of references, delegates and events. Speakers append to one shared
 * string, so its final text shows which handlers ran, in which order and with what number. The
 * tests destroy receivers, senders or captures at awkward moments and check that calls to the dead
 * are skipped while the rest still run.
 */
#include "engine/base/Event.h"

#include "engine/base/Error.h"

#include <gtest/gtest.h>

#include <array>

using namespace Engine;

namespace {

struct ISpeaker {
    virtual ~ISpeaker() = default;
    virtual void Say(int number) = 0;
};

// The interface is the second base, so a pointer to it differs from one to the Speaker, and
// references have to convert between the two. A copy writes to the same string as its original.
struct Speaker : Object, ISpeaker {
    Speaker(std::string& heard, char name) : heard(heard), name(name) {}
    void Say(int number) override { heard += name + std::to_string(number); }
    void Shout(int) { heard += '!'; }
    int Answer() const { return 42; }

    std::string& heard;
    char name;
};

/// Out of the optimiser's sight: it cannot tell that a `Ref` checks first, and would warn of a use after free.
[[gnu::noinline]] void Destroy(std::unique_ptr<Speaker>& speaker) {
    speaker.reset();
}

} // namespace

TEST(Ref, ReadsEmptyAndThrowsOnceTheTargetIsGone) {
    std::string heard;
    auto speaker = std::make_unique<Speaker>(heard, 'a');
    const Ref<ISpeaker> viaInterface = static_cast<ISpeaker*>(speaker.get());
    const Ref<Speaker> concrete = viaInterface.As<Speaker>();
    EXPECT_EQ(concrete, speaker.get());
    EXPECT_TRUE(concrete == viaInterface);

    // The copy has a lifetime of its own: a reference to it must hold even though the original is
    // destroyed next.
    const Speaker copy = *speaker;
    Destroy(speaker);
    EXPECT_FALSE(viaInterface);
    EXPECT_TRUE(concrete == nullptr);
    EXPECT_FALSE(Ref<ISpeaker>(concrete));
    EXPECT_THROW(viaInterface->Say(1), Error);
    EXPECT_TRUE(Ref<const Speaker>(&copy));
}

TEST(Delegate, IsSkippedOnceItsReceiverIsGone) {
    std::string heard;
    auto speaker = std::make_unique<Speaker>(heard, 'a');
    const Delegate<int()> answer = Bind(speaker.get(), &Speaker::Answer);
    // The lambda holds a raw pointer, which only the guard keeps from being used after the reset.
    const Action<> guarded = Guard(speaker.get(), [raw = speaker.get()] { raw->Say(1); });
    guarded();
    EXPECT_EQ(answer(), 42);

    speaker.reset();
    guarded();
    EXPECT_FALSE(answer);
    // A skipped delegate returns the default value of its result type, here 0.
    EXPECT_EQ(answer(), 0);
    EXPECT_EQ(heard, "a1");
}

TEST(Delegate, OwnsSmallAndLargeCaptures) {
    const auto owned = std::make_shared<int>(7);
    {
        Delegate<int()> small = [owned] { return *owned; };
        Delegate<int()> large = [owned, padding = std::array<int, 64>{}] { return *owned + padding[0]; };
        const Delegate<int()> copy = large;
        // Swaps a capture of one pointer with one that also carries 64 ints, so both sizes must
        // move correctly. The count of 4 is `owned` plus one share in each delegate.
        std::swap(small, large);
        EXPECT_EQ(small() + large() + copy(), 21);
        EXPECT_EQ(owned.use_count(), 4);
    }
    EXPECT_EQ(owned.use_count(), 1);
}

TEST(Event, UnsubscribesTheLatestOfTheSameFunctionAndReceiver) {
    std::string heard;
    Speaker a(heard, 'a');
    Speaker b(heard, 'b');
    Event<int> event;
    for (Speaker* speaker : {&a, &b, &a})
        event.Subscribe(Bind(speaker, &Speaker::Say));
    // The receiver matches but the function does not, so nothing is removed. The next call drops
    // the later of a's two entries and leaves a, b.
    event.Unsubscribe(Bind(&b, &Speaker::Shout));
    event.Unsubscribe(Bind(&a, &Speaker::Say));
    event.Raise(1);
    // Moves a's entry to the end, which is why the second raise gives "b2a2".
    event.Resubscribe(Bind(&a, &Speaker::Say));
    event.Raise(2);
    EXPECT_EQ(heard, "a1b1b2a2");
}

TEST(Event, CallsTheHandlersHeldWhenTheRaiseBegan) {
    std::string heard;
    Speaker a(heard, 'a');
    Speaker b(heard, 'b');
    Event<int> event;
    event.Subscribe([&](int number) {
        if (number != 1)
            return;
        event.Unsubscribe(Bind(&a, &Speaker::Say));
        event.Subscribe(Bind(&b, &Speaker::Say));
        event.Raise(2);
    });
    event.Subscribe(Bind(&a, &Speaker::Say));
    // The nested raise of 2 sees the new list and gives "b2". The outer one goes on with the list
    // it began with, so a still hears 1 and b does not.
    event.Raise(1);
    event.Raise(3);
    EXPECT_EQ(heard, "b2a1b3");
}

TEST(Event, SurvivesAHandlerThatDestroysTheSenderOrAReceiver) {
    std::string heard;
    auto doomed = std::make_unique<Speaker>(heard, 'a');
    Speaker b(heard, 'b');
    auto event = std::make_unique<Event<int>>();
    // The first handler destroys the event that is calling it, so the raise must keep the
    // remaining handlers alive by itself. It then skips the dead receiver and reaches b.
    event->Subscribe([&](int) {
        event.reset();
        doomed.reset();
    });
    event->Subscribe(Bind(doomed.get(), &Speaker::Say));
    event->Subscribe(Bind(&b, &Speaker::Say));
    event->Raise(1);
    EXPECT_EQ(heard, "b1");
}

TEST(Event, LetsGoOfDeadHandlersEvenIfNeverRaised) {
    const auto captured = std::make_shared<int>();
    Event<> event;
    for (int i = 0; i < 100; ++i) {
        const Object receiver;
        event.Subscribe(Guard(&receiver, [captured] {}));
    }
    // Each receiver dies at the end of its pass. Besides the test's own share at most one may be
    // left, so subscribing has to clear dead handlers; the raise clears the last.
    EXPECT_LE(captured.use_count(), 2);
    event.Raise();
    EXPECT_EQ(captured.use_count(), 1);
}
