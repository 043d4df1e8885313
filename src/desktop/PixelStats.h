// Whether a picture is blank: how many colours it has and how much of it the most common one covers.
#pragma once

#include <cstdint>

namespace desk {

struct PixelStats {
    int width = 0, height = 0;
    int distinctColours = 0;  // counted up to a cap
    double dominantShare = 1;  // share of pixels with the most common colour

    // Reads 32-bit pixels row by row; bits set in ignoreMask (an alpha channel) do not tell colours apart.
    static PixelStats measure(const std::uint32_t* pixels, int width, int height, int pitchBytes,
                              std::uint32_t ignoreMask = 0);
    // One colour, or one colour over nearly the whole picture.
    bool blank() const { return distinctColours < 2 || dominantShare > 0.995; }
};

}  // namespace desk
