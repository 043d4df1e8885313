// The build table of scenes: every build index with its name and builder, and the object templates they use.
#pragma once

#include <array>
#include <string_view>

namespace eng {
class Engine;
}

namespace scenes {

struct BuildScene {
    int buildIndex;
    std::string_view name;
};

// Start-up 0, main menu 1, the two world maps 2 and 11, the kitchens and upgrade scenes of restaurants 1 to 7.
inline constexpr std::array<BuildScene, 18> kBuildScenes{{
    {0, "StartUp"},
    {1, "MainMenu"},
    {2, "SceneMap"},
    {3, "SceneGameplay"},
    {4, "SceneUpgrade"},
    {5, "Upgrade2"},
    {6, "Restaurant2"},
    {7, "Upgrade3"},
    {8, "Restaurant3"},
    {9, "Upgrade4"},
    {10, "Restaurant4"},
    {11, "Map2"},
    {12, "Restaurant5"},
    {13, "Upgrade5"},
    {14, "Restaurant6"},
    {15, "Upgrade6"},
    {16, "Restaurant7"},
    {17, "Upgrade7"},
}};

// Registers every scene of the build and every object template the scenes use.
void registerScenes(eng::Engine& engine);
void registerTemplates(eng::Engine& engine);

}  // namespace scenes
