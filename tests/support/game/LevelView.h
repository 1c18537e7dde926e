#pragma once

#include "Gameplay/GameManager.h"
#include "Gameplay/MovedObject.h"

// What a player sees of the running level, and what to do next. Points on the screen are in pixels.
namespace Support {

Engine::Vector2 OnScreen(Engine::Vector3 point);
Engine::Vector2 PlatformPoint();

/// A point at which the toy shows, unless it is buried.
std::optional<Engine::Vector2> VisiblePoint(const Engine::Ref<ExampleGame::MovedObject>& toy);

struct Move {
    Engine::Vector2 from;
    Engine::Vector2 to;
};

/// The drag that goes on with a visible pair, the currency first, or that clears the platform of a toy whose partner
/// is buried. Empty if nothing can be done just now. The pile shifts, so ask anew after each drag.
std::optional<Move> NextMove(const ExampleGame::GameManager& game);

} // namespace Support
