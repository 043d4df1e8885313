// Registration of every object template the customers and their effects instantiate by path.
#pragma once

namespace eng {
class Resources;
}

namespace scenes {

// Customers, orders, served-item and cupcake flights, the emoji, coin label and combo popups; registered with
// the other templates before any gameplay scene is built.
void registerLevelTemplates(eng::Resources& resources);

}  // namespace scenes
