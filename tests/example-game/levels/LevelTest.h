#pragma once

#include "Gameplay/MatchHolder.h"
#include "support/game/GameTest.h"
#include "support/game/LevelView.h"

namespace ExampleGame {

using Support::OnScreen;
using Support::PlatformPoint;
using Support::VisiblePoint;

/// Plays levels as a player does: it touches only what can be seen, through the real input path.
class LevelTest : public Support::GameTest {
protected:
    using Toy = Ref<MovedObject>;

    /// Loads that level, starting the game first if need be, and lets the toys fall.
    void EnterLevel(int number);
    /// The same for a level that is being loaded.
    void WaitForLevel();

    /// All of the level's toys, or those of one name.
    std::vector<Toy> Toys(std::string_view name = {}) const;
    /// The two toys of the n-th pair that was spawned.
    std::vector<Toy> Pair(std::size_t index) const { return Toys(game->RandomizedObjects.at(index)->Name()); }

    /// Drags a visible toy to a pixel. Without `release` the finger stays down.
    void Drag(const Toy& toy, Vector2 to, bool release = true);
    /// Drags a visible toy onto the platform, and gives it time to reach its slot.
    void Park(const Toy& toy);
    /// Parks two toys and waits until they are eaten.
    void Merge(const std::vector<Toy>& pair);

    /// Merges the currency as soon as it shows, and until then what lies on top.
    void PlayToWin();

    /// Lets the countdown run out.
    void RunOutOfTime();
    int& TimeLeft() const;

    /// Fails the test for every toy that is outside the walls, under the ground or inside the deck.
    void ExpectToysInPlayArea() const;

    Ref<GameManager> game;

private:
    void Drag(Support::Move move, bool release);
};

} // namespace ExampleGame
