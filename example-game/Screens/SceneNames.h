/*
 * Holds the scene names used for loading and for comparing with the active scene.
 */
#pragma once

#include <string_view>

namespace ExampleGame {

inline constexpr std::string_view MenuSceneName = "MainMenu";
inline constexpr std::string_view GameSceneName = "GameScene";

} // namespace ExampleGame
