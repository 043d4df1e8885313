// The recipes of restaurants 2 to 7, derived from the topping-set table.
#include "dishes/ToppingDropTarget.h"

#include <array>
#include <vector>

#include "core/RestaurantProfile.h"
#include "dishes/FoodCode.h"
#include "dishes/ToppingSet.h"

namespace {

using T = ToppingSet;
using L = DropTarget::Line;
using Row = DropTarget::Row;

struct Topping {
    unsigned bit;
    std::string_view button;
};
constexpr std::array<Topping, 4> kToppings{{
    {T::Salad, ToppingDropTarget::Salad},
    {T::Guacamole, ToppingDropTarget::Guacamole},
    {T::Chilli, ToppingDropTarget::Chilli},
    {T::Yogurt, ToppingDropTarget::Yogurt},
}};

bool hasTacoShellDrop(int restaurant) {
    const RestaurantProfile* p = RestaurantProfile::of(restaurant);
    return p && p->flow == KitchenFlow::ThreeStageBurrito;
}

// For each topping the line takes, one row from every set that lacks it to the set that adds it.
void addLine(std::vector<Row>& rows, int restaurant, L line) {
    const bool first = line == L::First;
    const unsigned takes = ToppingDropTarget::toppingsOf(restaurant, line);
    for (const Topping& t : kToppings) {
        if (!(takes & t.bit)) continue;
        for (const ToppingSet& from : T::all()) {
            if (from.toppings & t.bit) continue;
            const ToppingSet& to = T::of(from.toppings | t.bit);
            const DishStage& a = first ? from.burrito : from.taco;
            const DishStage& b = first ? to.burrito : to.taco;
            const bool onPlain = from.toppings == 0;
            Row row{t.button, line, a.state, b.state, first ? to.burritoCode(restaurant) : to.tacoCode(restaurant),
                    b.picture, onPlain && t.bit == T::Salad ? DropTarget::Sound::Salad : DropTarget::Sound::TapFood};
            // Salad and guacamole on a plain taco wait for a level with a second main.
            row.secondFood = !first && onPlain && (t.bit == T::Salad || t.bit == T::Guacamole);
            rows.push_back(row);
        }
    }
}

std::vector<Row> build(int restaurant) {
    std::vector<Row> rows;
    if (!RestaurantProfile::of(restaurant) || restaurant < 2) return rows;
    addLine(rows, restaurant, L::First);
    addLine(rows, restaurant, L::Second);
    // Restaurant 2's taco shell goes onto cooked meat on a base and makes the plain taco.
    if (hasTacoShellDrop(restaurant)) {
        const DishStage& plain = T::of(0).taco;
        rows.push_back({ToppingDropTarget::TacoShell, L::Second, 2, plain.state,
                        plain.code + FoodCode::offset(restaurant), plain.picture, DropTarget::Sound::TapFood});
    }
    return rows;
}

}  // namespace

unsigned ToppingDropTarget::toppingsOf(int restaurant, Line line) {
    const RestaurantProfile* p = RestaurantProfile::of(restaurant);
    if (!p || restaurant < 2) return 0;
    // Restaurant 2 cooks the burrito's chilli on the pan and puts no guacamole on tacos.
    if (p->flow == KitchenFlow::ThreeStageBurrito)
        return line == Line::First ? T::Salad | T::Guacamole | T::Yogurt : T::Salad | T::Chilli | T::Yogurt;
    return T::Salad | T::Guacamole | T::Chilli | T::Yogurt;
}

std::span<const DropTarget::Row> ToppingDropTarget::rows(int restaurant) {
    static const std::array<std::vector<Row>, RestaurantProfile::count + 1> all = [] {
        std::array<std::vector<Row>, RestaurantProfile::count + 1> a;
        for (int r = 2; r <= RestaurantProfile::count; ++r) a[static_cast<std::size_t>(r)] = build(r);
        return a;
    }();
    if (restaurant < 0 || restaurant > RestaurantProfile::count) return {};
    return all[static_cast<std::size_t>(restaurant)];
}

void ToppingDropTarget::add(std::string_view topping, int i) {
    if (i < 0 || i > 5) return;
    dropOn(topping, i < 3 ? Line::First : Line::Second, i % 3);
}
