/*
 * Plays a journey again and again and breaks it off a little later each time, then quits, unloads
 * or restarts the application and reads the log. A share ends when a journey finishes before its
 * break.
 */
#include "QuenvarFramework.Core/Application/App.h"
#include "support/journey/Journey.h"

namespace {
using namespace VantrelSDK;
using Support::FakeHttp;
using Support::Journey;

/// Breaks the journey off at a chosen frame, with slow answers under way.
class Interruption : public Journey, public testing::WithParamInterface<int> {
protected:
    // Derives from nothing, so a handler for `std::exception` lets it through.
    struct BreakOff {};

    void BeforeFrame() override {
        // The count is -1 after the throw, so the frames that follow run undisturbed.
        if (framesLeft-- == 0)
            throw BreakOff();
        Journey::BeforeFrame();
    }

    int framesLeft = -1;
};

TEST_P(Interruption, ByAQuitAnUnloadOrARestartIsClean) {
    constexpr int Stride = 7;
    for (int round = GetParam(); !HasFailure(); round += Shares) {
        SCOPED_TRACE(round);
        framesLeft = -1;
        BecomeNewPlayer();
        http->script = FakeHttp::When("", FakeHttp::Delay(0.3));
        // Share 1 plays rounds 1, 5 and 9, which break off after 9, 37 and 65 frames.
        framesLeft = 2 + round * Stride;
        try {
            return Play();
        } catch (const BreakOff&) {
        }

        if (round % 3 == 1)
            App<>::Unload();
        else if (round % 3 == 2)
            Core()->Boot()->Restart();
        round % 3 == 0 ? Quit() : StepFor(12, 0.1);
        ExpectNoFaultInTheLog();
    }
}

INSTANTIATE_TEST_SUITE_P(AtAnyMoment, Interruption, testing::Range(0, Journey::Shares));

} // namespace
