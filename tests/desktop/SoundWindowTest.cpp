// The desktop program's mixed sound, recorded by SDL's disk audio driver while taps in its window cook a patty
// and serve it: the clips of the tap, the sizzle, the done chime, the serve and the kitchen's music are found in
// the recording in the order they were played; with the music and sound switches off it is silent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "DesktopProgram.h"
#include "platform/SettingsStore.h"
#include "platform/WavFile.h"
#include "scenes/SoundClipTable.h"
#include "support/ClipAnalysis.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using test::quoted;

const fs::path kContent = fs::path(GAME_SOURCE_DIR) / "content";

std::vector<float> clip(const std::string& path) {
    std::ifstream in(kContent / "sound" / (path + ".wav"), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    auto wav = plat::WavFile::decode(s.str());
    return wav ? wav->samples : std::vector<float>{};
}

// The left channel of what the program played (16-bit stereo at 44.1 kHz, as the sound player opens the device).
std::vector<float> recordPlay(const fs::path& dir, const std::string& taps, int frames) {
    std::ofstream(dir / "taps.txt") << taps;
    const fs::path raw = dir / "audio.raw";
    const std::string command = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + quoted(raw.string()) + " " + test::kXvfb +
                                " " + quoted(GAME_DESKTOP_EXE) + " --level 1 --frames " + std::to_string(frames) +
                                " --seed 7 --data-dir " + quoted(kContent.string()) + " --save-dir " +
                                quoted((dir / "save").string()) + " --replay " + quoted((dir / "taps.txt").string()) +
                                " >" + quoted((dir / "game.log").string()) + " 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(test::exitCode(status), 0) << test::readFile(dir / "game.log");
    const std::string bytes = test::readFile(raw);
    std::vector<float> left(bytes.size() / 4);
    for (std::size_t i = 0; i < left.size(); ++i) {
        const auto lo = static_cast<unsigned char>(bytes[4 * i]), hi = static_cast<unsigned char>(bytes[4 * i + 1]);
        left[i] = static_cast<float>(static_cast<std::int16_t>(lo | hi << 8)) / 32768.0f;
    }
    return left;
}

bool haveDisplay() { return std::system((test::kXvfb + " true >/dev/null 2>&1").c_str()) == 0; }

// Level 1's kitchen tutorial: a bun, a patty that cooks (7 s) and sounds done, the patty onto the bun, the
// burger to the first customer, who walks in meanwhile (the plate is tapped until they take it).
std::string burgerTaps() {
    const std::string k = "Canvas/GameController/";
    std::ostringstream taps;
    taps << "320 tap " << k << "Supplies/Item3\n"
         << "340 tap " << k << "Supplies/Item1\n"
         << "800 tap " << k << "Pans/btnPan1\n";
    for (int f = 880; f <= 960; f += 20) taps << f << " tap " << k << "Plates/btnDish1\n";
    return taps.str() + "980 report\n";
}

constexpr std::size_t kMatch = test::kClipRate / 40;  // 25 ms of a clip's start identifies it
constexpr double kFloor = 0.75;                        // mixed with the music and the other clips

TEST(SoundWindowTest, TheClipsOfAPlayAreHeardInItsRecordingInTheirOrder) {
    if (!haveDisplay()) GTEST_SKIP() << "no virtual display (xvfb-run)";
    test::TempFolder folder;
    const std::vector<float> rec = recordPlay(folder.path(), burgerTaps(), 990);
    ASSERT_GT(rec.size(), static_cast<std::size_t>(test::kClipRate * 10));
    const std::string log = test::readFile(folder.path() / "game.log");
    ASSERT_NE(log.find("Bugger0=0"), std::string::npos) << "the burger was not served: " << log;
    // The program knows every clip the game names (and any other file the folder holds).
    std::smatch known;
    ASSERT_TRUE(std::regex_search(log, known, std::regex("(\\d+) clips in the sound folder"))) << log;
    EXPECT_GE(std::stoul(known[1].str()), scenes::SoundClipTable::paths().size());

    // Each clip's first onset (where its first 25 ms match), in the order of the play: the tap on the patty
    // supply, the sizzle it starts, the done chime, the customer eating the served burger. The sizzle is sought
    // by a slice after its start, where the tap's own sound no longer covers it.
    struct Heard {
        const char* path;
        double slice;  // seconds into the clip of the slice sought
    };
    std::size_t from = 0;
    std::vector<double> onsets;
    for (const Heard& h : {Heard{"Music/sound_meat", 0}, Heard{"Music/sound_cooking", 0.25},
                           Heard{"Music/sound_cooking_done", 0}, Heard{"Sound/Customer/eat", 0}}) {
        const std::vector<float> c = clip(h.path);
        const auto skip = static_cast<std::size_t>(h.slice * test::kClipRate);
        ASSERT_GT(c.size(), skip + kMatch) << h.path;
        const std::vector<float> slice(c.begin() + static_cast<std::ptrdiff_t>(skip), c.end());
        const std::size_t at = test::firstMatch(rec, slice, kMatch, kFloor, from + skip);
        ASSERT_LT(at, rec.size()) << h.path << " is not heard after " << double(from) / test::kClipRate << " s";
        const std::size_t onset = at - skip;
        onsets.push_back(double(onset) / test::kClipRate);
        from = onset;
    }
    EXPECT_GT(onsets[2] - onsets[1], 5.0) << "the patty cooks for 7 s of play before the chime";
    // The kitchen's music plays under it all.
    double score = 0;
    test::findClip(rec, clip("Music/myMusic/R1_music_FriedChicken"), kMatch, score);
    EXPECT_GT(score, kFloor);
}

TEST(SoundWindowTest, WithTheMusicAndSoundSwitchesOffThePlayIsSilent) {
    if (!haveDisplay()) GTEST_SKIP() << "no virtual display (xvfb-run)";
    test::TempFolder folder;
    {
        fs::create_directories(folder.path() / "save");
        plat::SettingsStore store(folder.path() / "save" / "settings.db");
        store.setInt("enableSound", 0);  // the music switch
        store.setFloat("volumSound", 0);  // the effects' volume
        ASSERT_TRUE(store.save());
    }
    // Up to the patty sizzling on its pan, which would be heard with sound on.
    const std::vector<float> rec = recordPlay(folder.path(), burgerTaps(), 420);
    ASSERT_GT(rec.size(), static_cast<std::size_t>(test::kClipRate * 5));
    EXPECT_EQ(test::peak(rec), 0.0f);
}

}  // namespace
