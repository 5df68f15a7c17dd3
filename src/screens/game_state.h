// The game's states; each screen's update returns the state to go to next.
#pragma once

#include <cstdint>

using GameState = std::int16_t;

constexpr GameState StateNone = 0;
constexpr GameState StateIntro = 1;
constexpr GameState StateMenu = 2;
constexpr GameState StatePlay = 3;
constexpr GameState StateLoadGame = 4;
constexpr GameState StateExtro = 5;
constexpr GameState StateWorldMap = 6;
constexpr GameState StatePause = 7;
constexpr GameState StateInfo = 8;
constexpr GameState StateQuit = 10;
constexpr GameState StateGameOver = 11;
constexpr GameState StateOptionen = 12;
constexpr GameState StateEigeneLevel = 13;  // the player's own levels
constexpr GameState StateEditor = 14;
