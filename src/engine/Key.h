// Keyboard keys the engine reports; front ends map their key codes onto these.
#pragma once

namespace eng {

enum class Key {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Escape, Space, Return, Backspace, Tab, Left, Right, Up, Down,
    Count
};

}  // namespace eng
