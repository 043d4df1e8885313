// Every clip the game plays, by resource path, gathered from the tables of the code that plays it.
#pragma once

#include <string>
#include <vector>

namespace scenes {

// The sound stand-ins are made for these paths, and a test holds the sources to them: a clip path written
// anywhere else in the game's code is one that nothing makes.
class SoundClipTable {
public:
    // Sorted, each path once.
    static std::vector<std::string> paths();
};

}  // namespace scenes
