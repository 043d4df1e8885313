// The RIFF layout: "RIFF" size "WAVE", then chunks of a four-letter id, a little-endian size and the body
// (padded to an even size); "fmt " says the encoding, "data" holds the samples.
#include "platform/WavFile.h"

#include <algorithm>
#include <cmath>

namespace plat {
namespace {

// The caller makes sure that four bytes exist at `at`. Going through unsigned char keeps bytes
// from 0x80 up from being sign-extended: 44 AC 00 00 gives 44100.
std::uint32_t le32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

// dataAt counts from the start of the file. dataSize is the header's claim and may reach past the
// bytes at hand, so decode checks it before reading samples.
struct Layout {
    WavFile::Format format;
    std::size_t dataAt = 0, dataSize = 0;
};

// The format and where the samples are; the data chunk's size is as its header says, however much follows.
std::optional<Layout> layout(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
    Layout l;
    bool haveFormat = false;
    // Each round needs a whole eight-byte chunk header; running out of them before a data chunk
    // means no layout.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id = b.substr(at, 4);
        const std::uint32_t size = le32(b, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            // A longer fmt chunk is accepted, its extra bytes being passed over by its size.
            if (size < 16 || body + 16 > b.size()) return std::nullopt;
            if (le16(b, body) != 1 || le16(b, body + 14) != 16) return std::nullopt;  // 16-bit PCM only
            l.format.channels = le16(b, body + 2);
            l.format.rate = static_cast<int>(le32(b, body + 4));
            // Zero channels would divide by zero in the frame count below, and a rate too large
            // for int turns negative and is refused here.
            if (l.format.channels <= 0 || l.format.rate <= 0) return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            // The frame count needs the channels, so fmt has to come before data.
            if (!haveFormat) return std::nullopt;
            l.dataAt = body;
            l.dataSize = size;
            // Two bytes per sample: 176400 bytes in stereo are 176400 / 4 = 44100 frames. An
            // incomplete last frame is dropped.
            l.format.frames = size / (2u * static_cast<unsigned>(l.format.channels));
            return l;
        }
        // An odd body is followed by a padding byte: size 5 moves on by 6.
        at = body + size + (size & 1u);
    }
    return std::nullopt;
}

}  // namespace

std::string WavFile::encode(const std::vector<float>& samples, int rate, int channels) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataSize);
    out += "RIFF";
    // The RIFF size leaves out its own eight-byte header: 44 header bytes minus 8 is 36.
    put32(out, 36 + dataSize);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);
    put16(out, static_cast<std::uint16_t>(channels));
    put32(out, static_cast<std::uint32_t>(rate));
    put32(out, static_cast<std::uint32_t>(rate * channels * 2));
    put16(out, static_cast<std::uint16_t>(channels * 2));
    put16(out, 16);
    out += "data";
    put32(out, dataSize);
    for (float s : samples) {
        // Scaling by 32767 keeps 1.0 within 16 bits; 0.5 gives 16383.5, rounded to 16384.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out;
}

std::optional<WavFile::Sound> WavFile::decode(std::string_view bytes) {
    std::optional<Layout> l = layout(bytes);
    // Here the whole data chunk must be present, while format accepts a head that ends before the
    // samples do.
    if (!l || l->dataAt + l->dataSize > bytes.size()) return std::nullopt;
    Sound s;
    s.format = l->format;
    const std::size_t count = l->format.frames * static_cast<std::size_t>(l->format.channels);
    s.samples.resize(count);
    // Dividing by 32768 maps the lowest sample, -32768, to exactly -1; the highest, 32767, stays
    // just below 1.
    for (std::size_t i = 0; i < count; ++i)
        s.samples[i] = static_cast<float>(static_cast<std::int16_t>(le16(bytes, l->dataAt + 2 * i))) / 32768.0f;
    return s;
}

std::optional<WavFile::Format> WavFile::format(std::string_view head) {
    std::optional<Layout> l = layout(head);
    if (!l) return std::nullopt;
    return l->format;
}

}  // namespace plat
