// The usual easing family, written out in closed form.
#include "engine/Easing.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace eng {
namespace {

// Evaluates easing curves and converts them to and from names. Each family supplies only its
// ease-in curve, from which the out and in-out forms are made by mirroring. The enum's numbering
// must be linear, then in, out and in-out for each family in table order, because all three public
// functions compute with that layout.
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;

// Since d * d equals n, the first arc reaches exactly 1 at t = 1/d; the later arcs dip to 0.75,
// 0.9375 and 0.984375.
float outBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The second half is the first turned about the midpoint: quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
float inOut(float t, float (*in)(float)) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float quad(float t) { return t * t; }
float cubic(float t) { return t * t * t; }
float quart(float t) { return t * t * t * t; }
float quint(float t) { return t * t * t * t * t; }
float sine(float t) { return 1 - std::cos(t * kPi / 2); }
// The power alone would give about 0.001 at 0, so the start is pinned.
float expo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
// The max keeps the root's argument from going negative when t is beyond 1.
float circ(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
float back(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float elastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
float bounce(float t) { return 1 - outBounce(1 - t); }

struct Family {
    const char* name;
    float (*in)(float);
};
constexpr std::array<Family, 10> kFamilies{{{"quad", quad}, {"cubic", cubic}, {"quart", quart}, {"quint", quint},
                                            {"sine", sine}, {"expo", expo}, {"circ", circ}, {"back", back},
                                            {"elastic", elastic}, {"bounce", bounce}}};

std::string normalise(std::string_view name) {
    std::string s;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c))) s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "Ease-Out_Quad" has become "easeoutquad" by now and leaves as "outquad".
    if (s.rfind("ease", 0) == 0) s.erase(0, 4);
    return s;
}

}  // namespace

float applyEase(Ease ease, float t) {
    if (ease == Ease::Linear) return t;
    // Value 5 gives i = 4: family 1 (cubic), form 1 (out).
    int i = static_cast<int>(ease) - 1;
    float (*in)(float) = kFamilies[i / 3].in;
    switch (i % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return inOut(t, in);
    }
}

std::string_view easeName(Ease ease) {
    // Built once and kept, so the returned views stay valid.
    static const auto names = [] {
        std::array<std::string, 31> n;
        n[0] = "linear";
        for (int f = 0; f < 10; ++f) {
            n[1 + f * 3] = std::string(kFamilies[f].name) + "-in";
            n[2 + f * 3] = std::string(kFamilies[f].name) + "-out";
            n[3 + f * 3] = std::string(kFamilies[f].name) + "-in-out";
        }
        return n;
    }();
    return names[static_cast<int>(ease)];
}

std::optional<Ease> easeFromName(std::string_view name) {
    std::string key = normalise(name);
    if (key == "linear") return Ease::Linear;
    for (int f = 0; f < 10; ++f) {
        std::string fam = kFamilies[f].name;
        // Both "backin"/"inback" word orders.
        const std::string forms[3][2] = {{fam + "in", "in" + fam}, {fam + "out", "out" + fam},
                                         {fam + "inout", "inout" + fam}};
        for (int k = 0; k < 3; ++k)
            if (key == forms[k][0] || key == forms[k][1]) return static_cast<Ease>(1 + f * 3 + k);
    }
    return std::nullopt;
}

}  // namespace eng
