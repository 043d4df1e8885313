// Colour counting over a 32-bit picture.
#include "desktop/PixelStats.h"

#include <algorithm>
#include <unordered_map>

namespace desk {

// Tallies the masked colours of a picture in a hash map, then derives the number of colours and
// the share of the commonest. A null or empty picture returns with no colours counted, which
// blank() reports as blank.
PixelStats PixelStats::measure(const std::uint32_t* pixels, int width, int height, int pitchBytes,
                               std::uint32_t ignoreMask) {
    constexpr std::size_t kCap = 4096;
    PixelStats s;
    s.width = width;
    s.height = height;
    if (!pixels || width <= 0 || height <= 0) return s;
    std::unordered_map<std::uint32_t, long> counts;
    const auto* bytes = reinterpret_cast<const unsigned char*>(pixels);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped in bytes because the pitch may include padding beyond width * 4.
        const auto* row = reinterpret_cast<const std::uint32_t*>(bytes + static_cast<long>(y) * pitchBytes);
        for (int x = 0; x < width; ++x) {
            std::uint32_t c = row[x] & ~ignoreMask;
            auto it = counts.find(c);
            if (it != counts.end()) ++it->second;
            else if (counts.size() < kCap) counts.emplace(c, 1);
        }
    }
    long most = 0;
    for (const auto& [c, n] : counts) most = std::max(most, n);
    s.distinctColours = static_cast<int>(counts.size());
    // Divides by all pixels, including those of dropped colours.
    s.dominantShare = static_cast<double>(most) / (static_cast<double>(width) * height);
    return s;
}

}  // namespace desk
