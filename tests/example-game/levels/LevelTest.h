#pragma once

#include "Gameplay/GameManager.h"
#include "Gameplay/MatchHolder.h"
#include "Gameplay/MovedObject.h"
#include "support/game/GameTest.h"

namespace ExampleGame {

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

    static Vector2 OnScreen(Vector3 point);
    static Vector2 PlatformPoint() { return OnScreen({0, -2.8F, -4}); }
    /// A pixel at which the toy shows, unless it is buried.
    std::optional<Vector2> VisiblePoint(const Toy& toy) const;

    /// Drags a visible toy to a pixel. Without `release` the finger stays down.
    void Drag(const Toy& toy, Vector2 to, bool release = true);
    /// Drags a visible toy onto the platform, and gives it time to reach its slot.
    void Park(const Toy& toy);
    /// Parks two toys and waits until they are eaten.
    void Merge(const std::vector<Toy>& pair);

    /// The parked toy and a visible partner, else two visible toys of a kind, the currency first. Empty if none show.
    std::vector<Toy> ChoosePair() const;
    /// Merges the currency as soon as it shows, and until then what lies on top.
    void PlayToWin();

    /// Lets the countdown run out.
    void RunOutOfTime();
    int& TimeLeft() const;

    /// Fails the test for every toy that is outside the walls, under the ground or inside the deck.
    void ExpectToysInPlayArea() const;

    Ref<GameManager> game;
};

} // namespace ExampleGame
