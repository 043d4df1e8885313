// The optional argument of a method called by name (messages, buttons bound in scene data, delayed calls).
#pragma once

#include <string>
#include <variant>

namespace eng {

class GameObject;

using Arg = std::variant<std::monostate, bool, int, float, std::string, GameObject*>;

template <class T>
T argAs(const Arg& a) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (auto s = std::get_if<std::string>(&a)) return *s;
        if (auto i = std::get_if<int>(&a)) return std::to_string(*i);
        return {};
    } else if constexpr (std::is_same_v<T, GameObject*>) {
        if (auto g = std::get_if<GameObject*>(&a)) return *g;
        return nullptr;
    } else {
        if (auto b = std::get_if<bool>(&a)) return static_cast<T>(*b);
        if (auto i = std::get_if<int>(&a)) return static_cast<T>(*i);
        if (auto f = std::get_if<float>(&a)) return static_cast<T>(*f);
        return T{};
    }
}

}  // namespace eng
