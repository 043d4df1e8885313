// Restaurant 1's recipe: every way to add one missing topping to a burger, and ketchup on a plain hot dog.
#include "dishes/DropFood.h"

#include <array>

namespace {

using L = DropTarget::Line;
using S = DropTarget::Sound;

// Burgers: 2 plain, 3 T, 4 T L, 5 T C, 6 T L C, 23 C, 24 L, 25 L C (T tomato, L lettuce, C cheese); the code
// is the state less 1. The restaurant-2 rows take restaurant 2's pictures and levels.
constexpr std::array<DropTarget::Row, 20> kRows{{
    {"btnTomato", L::First, 2, 3, 2, "/burger3", S::Tomato},
    {"btnTomato", L::First, 23, 5, 4, "/burger5", S::Tomato},
    {"btnTomato", L::First, 25, 6, 5, "/burger6", S::Tomato},
    {"btnTomato", L::First, 24, 4, 3, "/burger4", S::Tomato},
    {"btnLectuce", L::First, 3, 4, 3, "/burger4", S::TapFood},
    {"btnLectuce", L::First, 5, 6, 5, "/burger6", S::TapFood},
    {"btnLectuce", L::First, 2, 24, 23, "/burger8", S::TapFood},
    {"btnLectuce", L::First, 23, 25, 24, "/burger9", S::TapFood},
    {"btnChesse", L::First, 3, 5, 4, "/burger5", S::Cheese},
    {"btnChesse", L::First, 4, 6, 5, "/burger6", S::Cheese},
    {"btnChesse", L::First, 2, 23, 22, "/burger7", S::Cheese},
    {"btnChesse", L::First, 24, 25, 24, "/burger9", S::Cheese},
    {"btnTuongca", L::Second, 2, 3, 7, "/hd7", S::TapFood},
    {"btnGuacaole", L::First, 3, 4, 3, "/burrito_3", S::TapFood, 2},
    {"btnChilli", L::First, 4, 5, 4, "/burrito_4", S::TapFood, 2},
    {"btnYogurt", L::First, 5, 6, 5, "/burrito_5", S::TapFood, 2},
    {"btnYogurt", L::First, 3, 7, 6, "/burrito_6", S::TapFood, 2},
    {"btnGuacaole", L::Second, 4, 5, 9, "/taco_3", S::TapFood, 2},
    {"btnChilli", L::Second, 5, 6, 10, "/taco_4", S::TapFood, 2},
    {"btnYogurt", L::Second, 6, 7, 11, "/taco_5", S::TapFood, 2},
}};

}  // namespace

std::span<const DropTarget::Row> DropFood::rows() { return kRows; }

void DropFood::addTomato(int i) { apply("btnTomato", L::First, i, kRows); }
void DropFood::addLectuce(int i) { apply("btnLectuce", L::First, i, kRows); }
void DropFood::addChesse(int i) { apply("btnChesse", L::First, i, kRows); }
void DropFood::addTuongca(int i) { apply("btnTuongca", L::Second, i, kRows); }
void DropFood::addGuacaole(int i) { addBoth("btnGuacaole", i); }
void DropFood::addChilli(int i) { addBoth("btnChilli", i); }
void DropFood::addYogurt(int i) { addBoth("btnYogurt", i); }

void DropFood::addBoth(std::string_view topping, int i) {
    if (i >= 3)
        apply(topping, L::Second, i - 3, kRows);
    else
        apply(topping, L::First, i, kRows);
}
