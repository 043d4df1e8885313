// The state of the level being played: running, paused (pause popup or buy-more offer) or over.
#pragma once

enum class GameState { isPlaying = 0, isPause = 1, isGameover = 2 };
