// Registration of every object template the level instantiates by path for its customers and effects.
#pragma once

namespace eng {
class Resources;
}

namespace scenes {

// Customers, orders, served-item and cupcake flights, the emoji, coin label and combo popups and the
// restaurant-completion popups; registered with the other templates before any gameplay scene is built.
void registerLevelTemplates(eng::Resources& resources);

}  // namespace scenes
