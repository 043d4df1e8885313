// The sound folder's clip files become clips by their paths, with their lengths, before any template asks.
#include <gtest/gtest.h>

#include <fstream>

#include "desktop/SoundFolder.h"
#include "engine/Engine.h"
#include "platform/WavFile.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The parent folders are made first because an ofstream creates only the file. The stream is a
// temporary, so the file is flushed and closed when the statement ends and can be read at once.
void write(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

TEST(SoundFolderTest, ClipFilesAreRegisteredByTheirPathsWithTheirLengths) {
    test::TempFolder dir;
    // 22050 samples at 44100 per second play for 0.5 s, the length expected below.
    write(dir / "Music/sound_cash.wav", plat::WavFile::encode(std::vector<float>(22050, 0.1f), 44100));
    write(dir / "Sound/Customer/eat.ogg", "OggS");
    write(dir / "Music/sound_dish.ogg", "OggS");  // both files: one clip
    write(dir / "Music/sound_dish.wav", plat::WavFile::encode(std::vector<float>(100, 0.1f), 44100));
    write(dir / "Music/sound_iap.wav.tmp", "half a file");
    write(dir / "Music/notes.txt", "not a clip");
    write(dir / "Music/broken.wav", "RIFF");  // registered; silent when it cannot be read

    eng::Engine engine(1);
    // Four clips from seven files: sound_cash, eat, broken, and sound_dish counted once for its
    // two files; the .tmp and .txt files add none.
    EXPECT_EQ(desk::SoundFolder::registerClips(engine.resources(), dir.path()), 4);
    eng::Resources& res = engine.resources();
    ASSERT_TRUE(res.clip("Music/sound_cash"));
    EXPECT_FLOAT_EQ(res.clip("Music/sound_cash")->duration, 0.5f);
    ASSERT_TRUE(res.clip("Sound/Customer/eat"));
    // The four-byte .ogg is still a clip, with length 0.
    EXPECT_FLOAT_EQ(res.clip("Sound/Customer/eat")->duration, 0.0f);
    EXPECT_TRUE(res.hasClip("Music/sound_dish"));
    EXPECT_TRUE(res.hasClip("Music/broken"));
    EXPECT_FALSE(res.hasClip("Music/sound_iap"));
    EXPECT_FALSE(res.hasClip("Music/notes"));

    // A folder that does not exist counts 0 clips, even though `res` already holds those of the
    // first call.
    EXPECT_EQ(desk::SoundFolder::registerClips(res, dir / "missing"), 0);
}

}  // namespace
