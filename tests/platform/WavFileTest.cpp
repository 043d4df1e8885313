// 16-bit PCM WAV files: what is written reads back, a header alone gives the length, and other bytes give nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/WavFile.h"

namespace {

using plat::WavFile;

TEST(WavFileTest, SamplesReadBackAsWrittenClippedToFullScale) {
    const std::vector<float> samples{0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f, -3.0f, 0.25f};
    const std::string bytes = WavFile::encode(samples, 22050, 2);
    const auto wav = WavFile::decode(bytes);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->format.rate, 22050);
    EXPECT_EQ(wav->format.channels, 2);
    EXPECT_EQ(wav->format.frames, 4u);
    ASSERT_EQ(wav->samples.size(), samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        EXPECT_NEAR(wav->samples[i], std::clamp(samples[i], -1.0f, 1.0f), 1.0f / 16384) << i;
}

TEST(WavFileTest, TheHeaderAloneGivesTheLengthAndOtherChunksAreSkipped) {
    std::string bytes = WavFile::encode(std::vector<float>(44100, 0.1f), 44100);
    // A "LIST" chunk of odd size (padded) before the data, as other tools write.
    bytes.insert(36, std::string("LIST\x03\x00\x00\x00" "abc\0", 12));
    bytes.replace(4, 4, std::string("\x00\x00\x00\x00", 4));  // a RIFF size nobody checks
    const auto format = WavFile::format(bytes.substr(0, 64));
    ASSERT_TRUE(format);
    EXPECT_DOUBLE_EQ(format->seconds(), 1.0);
    EXPECT_FALSE(WavFile::decode(bytes.substr(0, 64)));  // cut short: no samples
    ASSERT_TRUE(WavFile::decode(bytes));
    EXPECT_EQ(WavFile::decode(bytes)->samples.size(), 44100u);
}

TEST(WavFileTest, BytesThatAreNoPcmWavGiveNothing) {
    const std::string good = WavFile::encode({0.1f, 0.2f}, 8000);
    std::string floatFormat = good;
    floatFormat[20] = 3;  // IEEE float samples
    std::string eightBit = good;
    eightBit[34] = 8;
    for (const std::string& bad : {std::string(), std::string("RIFF"), std::string("OggS0000WAVEfmt "),
                                   good.substr(0, 30), floatFormat, eightBit}) {
        EXPECT_FALSE(WavFile::decode(bad)) << bad.size();
        EXPECT_FALSE(WavFile::format(bad)) << bad.size();
    }
}

}  // namespace
