// Reads back the window's screenshots: 8-bit RGB or RGBA PNGs without interlace, as the desktop program writes.
#pragma once

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace test {

// Decodes a PNG with zlib doing the inflating and the rest done by hand. read walks the chunks,
// takes size and format from IHDR and joins the IDAT data, then inflates it, undoes the row
// filters and keeps three colour bytes per pixel. A failed check gives a picture of width 0, so
// test the width before calling at, which does no range check.
struct PngPixels {
    int width = 0, height = 0;
    std::vector<std::array<std::uint8_t, 3>> rgb;  // row by row from the top

    std::array<std::uint8_t, 3> at(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }

    // The picture, or an empty one when the file is not such a PNG.
    static PngPixels read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto be32 = [&](std::size_t i) {
            return static_cast<std::uint32_t>(b[i] << 24 | b[i + 1] << 16 | b[i + 2] << 8 | b[i + 3]);
        };
        PngPixels out;
        if (b.size() < 8 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return out;
        int channels = 0;
        std::vector<std::uint8_t> packed;
        // A chunk is a 4-byte length, a 4-byte type, n data bytes and a 4-byte checksum, hence the
        // 12.
        for (std::size_t i = 8; i + 12 <= b.size();) {
            const std::size_t n = be32(i);
            if (i + 12 + n > b.size()) return {};
            const std::string type(b.begin() + static_cast<long>(i) + 4, b.begin() + static_cast<long>(i) + 8);
            const std::uint8_t* d = b.data() + i + 8;
            if (type == "IHDR") {
                out.width = static_cast<int>(be32(i + 8));
                out.height = static_cast<int>(be32(i + 12));
                // Bit depth 8, colour type 2 (RGB) or 6 (RGBA), no interlace.
                if (d[8] != 8 || (d[9] != 2 && d[9] != 6) || d[12] != 0) return {};
                channels = d[9] == 6 ? 4 : 3;
            } else if (type == "IDAT") {
                // The compressed stream may be split over several IDAT chunks and inflates only as
                // a whole.
                packed.insert(packed.end(), d, d + n);
            }
            i += 12 + n;
        }
        if (!channels || out.width <= 0 || out.height <= 0) return {};
        const std::size_t stride = static_cast<std::size_t>(out.width) * channels;
        // A filter byte precedes each row: 640 RGB pixels take 1 + 1920 bytes.
        std::vector<std::uint8_t> raw((stride + 1) * static_cast<std::size_t>(out.height));
        uLongf size = raw.size();
        if (uncompress(raw.data(), &size, packed.data(), packed.size()) != Z_OK || size != raw.size()) return {};
        std::vector<std::uint8_t> prev(stride, 0), row(stride);
        out.rgb.reserve(static_cast<std::size_t>(out.width) * out.height);
        for (int y = 0; y < out.height; ++y) {
            const std::uint8_t* line = raw.data() + static_cast<std::size_t>(y) * (stride + 1);
            for (std::size_t x = 0; x < stride; ++x) {
                // Left, above and upper left count as 0 beyond the picture's edge.
                const int a = x >= static_cast<std::size_t>(channels) ? row[x - channels] : 0, up = prev[x];
                const int c = x >= static_cast<std::size_t>(channels) ? prev[x - channels] : 0;
                int v = line[1 + x];
                switch (line[0]) {
                case 1: v += a; break;
                case 2: v += up; break;
                case 3: v += (a + up) / 2; break;
                case 4: {
                    // Paeth picks the neighbour nearest to a + up - c: for 10, 20 and 12 that is
                    // 18, so up wins with a distance of 2.
                    const int p = a + up - c, pa = std::abs(p - a), pb = std::abs(p - up), pc = std::abs(p - c);
                    v += pa <= pb && pa <= pc ? a : pb <= pc ? up : c;
                    break;
                }
                default: break;
                }
                // Filter sums wrap at 256: 250 + 10 is stored as 4.
                row[x] = static_cast<std::uint8_t>(v);
            }
            for (int x = 0; x < out.width; ++x) {
                const std::uint8_t* p = row.data() + static_cast<std::size_t>(x) * channels;
                out.rgb.push_back({p[0], p[1], p[2]});
            }
            // The next row's filters refer to the decoded bytes, not the filtered ones.
            prev = row;
        }
        return out;
    }
};

}  // namespace test
