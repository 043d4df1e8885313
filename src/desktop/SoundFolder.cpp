// Walking the sound folder for clip files.
#include "desktop/SoundFolder.h"

#include <array>
#include <fstream>
#include <string>

#include "engine/Resources.h"
#include "platform/WavFile.h"

namespace desk {
namespace {

float wavSeconds(const std::filesystem::path& file) {
    std::array<char, 512> head{};
    std::ifstream in(file, std::ios::binary);
    in.read(head.data(), head.size());
    const auto got = static_cast<std::size_t>(in.gcount());
    const auto format = plat::WavFile::format(std::string_view(head.data(), got));
    return format ? static_cast<float>(format->seconds()) : 0.0f;
}

}  // namespace

int SoundFolder::registerClips(eng::Resources& resources, const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    int count = 0;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& file = it->path();
        const std::string ext = file.extension().string();
        // An entry that cannot be looked at is skipped; the walk goes on.
        std::error_code fileError;
        if ((ext != ".wav" && ext != ".ogg") || !it->is_regular_file(fileError)) continue;
        const std::string path = file.lexically_relative(folder).replace_extension().generic_string();
        // One clip for both files of a path; the sound player prefers the OGG one too.
        const bool known = resources.hasClip(path);
        if (known && ext == ".wav") continue;
        resources.registerClip(path, ext == ".wav" ? wavSeconds(file) : 0.0f);
        if (!known) ++count;
    }
    return count;
}

}  // namespace desk
