// The front end's own small scene: shown at start-up until the game's start-up scene exists, and in its test.
#pragma once

namespace eng {
class Scene;
}

namespace desk {

class PlaceholderScene {
public:
    static constexpr const char* kName = "DesktopPlaceholder";
    // A canvas with a panel, a picture with art or a placeholder, emoji icons, a filled bar, a clock and texts.
    static void build(eng::Scene& scene);
};

}  // namespace desk
