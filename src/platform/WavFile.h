// 16-bit PCM WAV files: made from samples, read back, and their length read from the first bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class WavFile {
public:
    struct Format {
        int rate = 0;
        int channels = 0;
        std::uint64_t frames = 0;  // samples per channel
        double seconds() const { return rate > 0 ? static_cast<double>(frames) / rate : 0; }
    };
    struct Sound {
        Format format;
        std::vector<float> samples;  // interleaved, in [-1, 1]
    };

    // A file of `samples` (interleaved, clipped to [-1, 1]) at `rate` with `channels` channels.
    static std::string encode(const std::vector<float>& samples, int rate, int channels = 1);
    // Nothing for bytes that are not a 16-bit PCM WAV file, or one cut short.
    static std::optional<Sound> decode(std::string_view bytes);
    // The format from the file's first bytes (its header; a data chunk cut off there still gives its length).
    static std::optional<Format> format(std::string_view head);
};

}  // namespace plat
