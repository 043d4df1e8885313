// Playing the level again at once: its rows read anew and its restaurant's gameplay scene loaded without the
// loading overlay (the lost screen's Replay, the pause popup's restart).
#pragma once

class LevelReload {
public:
    // The gameplay scene of a level's restaurant (3 for levels 1 to 30 ... 16 for 241 to 280); 0 outside 1 to 280.
    static int gameplayScene(int level);
    // Reads the level's rows as the level pick does (through the map's published queries, or the shared ones
    // when no map has run), then asks for its gameplay scene at the end of the frame; the level being left
    // stands down at once, so nothing of it counts in that frame.
    static void reload(int level);
};
