// The sound stand-ins that the build writes into content/sound/: one for every clip the code names, each one
// audible, prompt and short (effects) or seamless and soft (loops), and no two alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ClipRecipes.h"
#include "platform/WavFile.h"
#include "scenes/SoundClipTable.h"
#include "support/ClipAnalysis.h"

namespace {

namespace fs = std::filesystem;

// Decodes the WAV files under content/sound once into a shared map and measures their samples:
// level, onset, length, peak, loop seam and likeness to one another. The clip table supplies the
// names, and the recipes tell loops from effects. A clip that is absent or in another format never
// enters the map, so the naming test reports it by path while the measuring tests pass over it.
const fs::path kSoundDir = fs::path(GAME_SOURCE_DIR) / "content" / "sound";

// A file that cannot be opened gives an empty string, not an exception.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every made clip, decoded once for all the tests.
const std::map<std::string, std::vector<float>>& clips() {
    // Built on the first call and not changed afterwards, so references and pointers to its
    // samples stay valid for the whole run.
    static const std::map<std::string, std::vector<float>> all = [] {
        std::map<std::string, std::vector<float>> m;
        for (const std::string& path : scenes::SoundClipTable::paths()) {
            auto wav = plat::WavFile::decode(readBytes(kSoundDir / (path + ".wav")));
            // With one channel at a fixed rate, a sample count divided by kClipRate is a time in
            // seconds, which the length limit relies on.
            if (wav && wav->format.channels == 1 && wav->format.rate == test::kClipRate) m[path] = wav->samples;
        }
        return m;
    }();
    return all;
}

// A path without a recipe counts as an effect here.
bool loops(const std::string& path) {
    const synth::ClipRecipes::Recipe* r = synth::ClipRecipes::find(path);
    return r && r->loop;
}

TEST(SoundStandInTest, EveryClipTheCodeNamesIsMadeAndEveryRecipeIsNamed) {
    const std::vector<std::string> named = scenes::SoundClipTable::paths();
    // The floor keeps an empty or badly shortened table from passing the loop below with nothing
    // to check.
    EXPECT_GE(named.size(), 45u);
    for (const std::string& path : named) {
        EXPECT_NE(synth::ClipRecipes::find(path), nullptr) << path;
        EXPECT_TRUE(clips().count(path)) << "no mono 44.1 kHz clip " << (kSoundDir / (path + ".wav"));
    }
    const std::set<std::string> known(named.begin(), named.end());
    for (const synth::ClipRecipes::Recipe& r : synth::ClipRecipes::all())
        EXPECT_TRUE(known.count(std::string(r.path))) << "a recipe for a clip the code never plays: " << r.path;
}

// A clip path written into the game's sources must be one the table lists (or the folder it builds paths
// from): otherwise it names a clip that nothing makes.
TEST(SoundStandInTest, EveryClipPathInTheSourcesIsInTheTable) {
    const std::vector<std::string> named = scenes::SoundClipTable::paths();
    // Group 1 is the path without its quotes. It always holds at least "Music/" or "Sound/", so
    // back() below has a character to read.
    const std::regex literal("\"((Music|Sound)/[^\"]*)\"");
    int seen = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(GAME_SOURCE_DIR) / "src")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        if (entry.path().parent_path().filename() == "desktop") continue;
        const std::string text = readBytes(entry.path());
        for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m) {
            const std::string path = (*m)[1].str();
            ++seen;
            const bool covered = std::any_of(named.begin(), named.end(), [&](const std::string& n) {
                // A literal ending in a slash is a prefix: "Music/myMusic/" is covered by a listed
                // clip inside that folder. Without the slash the whole path must match.
                return n == path || (path.back() == '/' && n.rfind(path, 0) == 0);
            });
            EXPECT_TRUE(covered) << entry.path() << " names the clip \"" << path << "\", which the table lacks";
        }
    }
    EXPECT_GT(seen, 30);
}

TEST(SoundStandInTest, EffectsAreAudibleStartAtOnceAndAreShort) {
    for (const auto& [path, s] : clips()) {
        if (loops(path)) continue;
        EXPECT_GT(test::rms(s), 0.05) << path;
        EXPECT_LE(test::onsetSeconds(s), 0.010) << path;
        // Two seconds, or 88200 samples at 44.1 kHz.
        EXPECT_LE(s.size(), 2u * test::kClipRate) << path;
        EXPECT_LT(test::peak(s), 1.0f) << path << " clips";
    }
}

TEST(SoundStandInTest, LoopsJoinWithoutAJumpAndMusicStaysUnderTheEffects) {
    int music = 0;
    for (const auto& [path, s] : clips()) {
        if (!loops(path)) {
            // rfind with position 0 tests only the start of the path.
            EXPECT_EQ(path.rfind("Music/myMusic/", 0), std::string::npos) << path << " is music but no loop";
            continue;
        }
        EXPECT_LE(test::seamRoughness(s), 1.0) << path;
        if (path.rfind("Music/myMusic/", 0) == 0) {
            ++music;
            EXPECT_GT(test::rms(s), 0.02) << path;
            EXPECT_LT(test::rms(s), 0.1) << path;
            EXPECT_LE(test::peak(s), 0.35f) << path;
        } else {
            EXPECT_GT(test::rms(s), 0.02) << path;
        }
    }
    EXPECT_EQ(music, 8);
}

TEST(SoundStandInTest, TheSeamMeasureCatchesAJump) {
    // The last sample is at 0.05 * 4409 = 220.45 radians, about 0.54 past 35 full turns, so its
    // value is near 0.26. Jumping back to 0 is some ten times the largest normal step of 0.025.
    std::vector<float> ramp(4410);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.5f * std::sin(0.05f * static_cast<float>(i));
    // 4410 samples of this sine end far from where they start.
    EXPECT_GT(test::seamRoughness(ramp), 2.0);
    // Ten whole cycles of 441 samples: the step from the last sample to the first is like its
    // neighbours.
    std::vector<float> whole(4410);
    for (std::size_t i = 0; i < whole.size(); ++i)
        whole[i] = 0.5f * std::sin(2 * 3.14159265f * 10 * static_cast<float>(i) / 4410);
    EXPECT_LE(test::seamRoughness(whole), 1.0);
}

TEST(SoundStandInTest, NoTwoClipsAreTheSameWaveform) {
    std::vector<std::pair<std::string, const std::vector<float>*>> all;
    for (const auto& [path, s] : clips()) all.emplace_back(path, &s);
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            // Only the shared length is compared, and the absolute value makes an inverted copy
            // count as alike.
            const std::size_t n = std::min(all[i].second->size(), all[j].second->size());
            EXPECT_LT(std::abs(test::correlation(*all[i].second, 0, *all[j].second, n)), 0.8)
                << all[i].first << " and " << all[j].first;
        }
}

}  // namespace
