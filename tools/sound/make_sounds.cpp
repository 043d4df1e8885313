// Writes the sound stand-in of every clip the game names: make_sounds <sound folder>. Each clip is
// "<folder>/<clip path>.wav"; a file that already holds the same bytes is left as it is. Fails, naming them, when
// the game names a clip that has no recipe here.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "ClipRecipes.h"
#include "platform/WavFile.h"
#include "scenes/SoundClipTable.h"

namespace fs = std::filesystem;

namespace {

bool sameBytes(const fs::path& file, const std::string& bytes) {
    std::error_code ec;
    if (fs::file_size(file, ec) != bytes.size() || ec) return false;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str() == bytes;
}

// Through a temp file renamed into place, so the game never reads half a clip.
bool writeFile(const fs::path& file, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    const fs::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    fs::rename(temp, file, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds <sound folder>\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const fs::path folder = argv[1];
    const std::vector<std::string> paths = scenes::SoundClipTable::paths();
    std::vector<const synth::ClipRecipes::Recipe*> recipes;
    int missing = 0;
    for (const std::string& p : paths) {
        const synth::ClipRecipes::Recipe* r = synth::ClipRecipes::find(p);
        if (!r) {
            std::fprintf(stderr, "make_sounds: no recipe for the clip \"%s\"\n", p.c_str());
            ++missing;
        }
        recipes.push_back(r);
    }
    if (missing) return 1;

    // Each clip on its own task: the music loops take most of the time.
    std::vector<std::future<std::string>> made;
    for (const synth::ClipRecipes::Recipe* r : recipes)
        made.push_back(std::async(std::launch::async, [r] {
            const synth::Track t = r->make();
            return plat::WavFile::encode(t.samples(), synth::kRate);
        }));
    int written = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string bytes = made[i].get();
        const fs::path file = folder / (paths[i] + ".wav");
        if (sameBytes(file, bytes)) continue;
        if (!writeFile(file, bytes)) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", file.c_str());
            return 1;
        }
        ++written;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("make_sounds: %zu clips (%d written) in %.0f ms\n", paths.size(), written, ms);
    return 0;
}
