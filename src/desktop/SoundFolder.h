// The clips the sound folder holds: every "<clip path>.ogg" or ".wav" under it, made known by its clip path.
#pragma once

#include <filesystem>

namespace eng {
class Resources;
}

namespace desk {

class SoundFolder {
public:
    // Registers every clip file under `folder` (a missing folder has none) and gives how many. A WAV clip
    // gets its length from its header; an OGG one 0 until it plays, when the sound player takes the real one.
    // Only headers are read: the samples load when a clip first plays, after the first frame.
    static int registerClips(eng::Resources& resources, const std::filesystem::path& folder);
};

}  // namespace desk
