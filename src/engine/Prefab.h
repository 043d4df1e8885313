// An object template: a function that builds a detached object tree, as a saved template would be.
#pragma once

#include <functional>
#include <memory>

namespace eng {

class GameObject;

using Prefab = std::function<std::unique_ptr<GameObject>()>;

}  // namespace eng
