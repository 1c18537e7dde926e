#pragma once

namespace ExampleGame {

// Registers the game's types, and those of the engine and the SDK that its assets name.
void RegisterGameTypes();

} // namespace ExampleGame
