#pragma once

#include "support/game/GameTest.h"

namespace Support {

/// A player who tries everything that the demonstration scene offers, by real taps, and shrugs at what does not work.
class Journey : public GameTest {
public:
    /// A sweep is cut into this many tests, which run side by side.
    static constexpr int Shares = 4;

protected:
    /// Begins anew, on a device that the backend has not seen.
    void BecomeNewPlayer();

    void Play();

    /// With a sound network again: every window can be closed, and the balance becomes the server's.
    void ExpectRecovery();

    /// Errors are in order when things go wrong, but not those that betray a fault of our own.
    void ExpectNoFaultInTheLog();

    void OnLaunch() override;

    /// Takes long frames, to get through many journeys.
    UiDriver player{[this] { StepFor(0.1, 0.1); }};

private:
    bool TryToTap(std::string_view target, double seconds = 2);
    void SitThroughAds();
    void CloseEverything();

    int playerNumber_ = 0;
};

} // namespace Support
