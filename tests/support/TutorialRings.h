// Whether a tutorial's highlight rings stand on what they point at.
#pragma once

#include <string>

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace test {

// Every shown ring ("Circle") under `overlay` whose centre is not the centre of what a tap there reaches (the
// topmost hit or one of its parents), one line each; empty when all stand on their targets.
std::string ringsOffTheirTargets(eng::Engine& engine, eng::GameObject* overlay);

}  // namespace test
