// The stations of restaurants 2 to 7, dressed with each restaurant's own classes.
#include "scenes/kitchen/BurritoStations.h"

#include <string>

#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "level/GameManage.h"
#include "scenes/Ui.h"
#include "scenes/kitchen/KitchenClock.h"
#include "scenes/kitchen/NewMaterialReveals.h"
#include "stations/DragButton1.h"
#include "stations/DragButton3.h"
#include "stations/DragButton4.h"
#include "stations/DragButton5.h"
#include "stations/DragButton6.h"
#include "stations/DragButton7.h"
#include "stations/DragFood1.h"
#include "stations/PanPictures.h"
#include "stations/PlatePictures.h"
#include "stations/DragFood3.h"
#include "stations/DragFood4.h"
#include "stations/DragFood5.h"
#include "stations/DragFood6.h"
#include "stations/DragFood7.h"
#include "stations/FoodManage1.h"
#include "stations/FoodManage3.h"
#include "stations/FoodManage4.h"
#include "stations/FoodManage5.h"
#include "stations/FoodManage6.h"
#include "stations/FoodManage7.h"
#include "stations/GlassControl1.h"
#include "stations/GlassControl3.h"
#include "stations/GlassControl4.h"
#include "stations/Soda.h"
#include "stations/TimeCooking1.h"
#include "stations/TimeCooking3.h"
#include "stations/TimeCooking4.h"
#include "stations/TimeCooking5.h"
#include "stations/TimeCooking6.h"
#include "stations/TimeCooking7.h"

namespace scenes {

namespace {

using eng::GameObject;
using eng::Vec2;
using Kind = StationFunction;
using Option = BurritoClock::FoodOption;

// One restaurant's classes.
template <class ButtonT, class ClockT, class FoodT, class DragT, class GlassT>
struct Classes {
    using Button = ButtonT;
    using Clock = ClockT;
    using Food = FoodT;
    using Drag = DragT;
    using Glass = GlassT;
};

// Fits the classes in C onto the rows that KitchenParts has already put in the manager's lists.
// The methods work through the fields directly, so the classes of one restaurant must share field
// names, odd spellings included (PanSucsageID, guacaole, yorgurt). dress() adds components without
// looking for existing ones, so a second run on the same kitchen would double them.
template <class C>
class Dresser {
public:
    // The profile is dereferenced at once, so the restaurant number must have one; the switch in
    // addBurritoStations lets through 2 to 7 only.
    Dresser(GameManage& m, const KitchenRooms& rooms)
        : m_(m), rooms_(rooms), profile_(*RestaurantProfile::of(m.Restaurant_NR)) {}

    // The bin's rule goes onto the Animator that KitchenParts::recycleBin added, one reason the
    // standard rows have to exist first.
    void dress() {
        pans();
        drinks();
        nachoMachine();
        supplies();
        // The bin shows itself open for a moment when something goes in.
        m_.RecycleBin->getComponent<eng::Animator>()->rules.push_back(
            {{eng::Animator::Condition::trigger("Open")}, "Kitchen/bin_open", 0.6f});
    }

private:
    // Returns the new button so that a caller can add what the kind alone doesn't tell, such as
    // the pan's index.
    typename C::Button* station(GameObject* o, Kind kind) {
        auto* b = o->addComponent<typename C::Button>();
        b->FoodID = kind;
        return b;
    }

    // The clock component must be on the object before dressClock runs, since that fills in its
    // fields. A Coke clock gets the pouring sound, the other options the cooking loop.
    typename C::Clock* clock(GameObject* o, Option option, eng::Image* food) {
        auto* c = o->addComponent<typename C::Clock>();
        c->_foodOption = option;
        dressClock(o, *c, food, option == Option::Coke);
        return c;
    }

    // Joins the two parts as they are, with no separator added, and returns an owned string.
    std::string base(std::string_view item) const { return std::string(profile_.baseFolder) + std::string(item); }

    // The index i ties a pan to its clock and its food picture. KitchenParts::pans appends to the
    // three lists together, so one size is enough to bound them all.
    void pans() {
        for (int i = 0; i < static_cast<int>(m_.Round_Pan.size()); ++i) {
            station(m_.Round_Pan[i].get(), Kind::PanBurrito)->PanMeatID = i;
            eng::Image* food = m_.Meat[i].get();
            clock(m_.Clock_Round[i].get(), Option::Burrito, food)->idClock = i;
            // Moves the clock from its standard place, where it would reach 107 above the pan's
            // centre. The square row stands 120 higher and its pans are 100 tall, so their lower
            // edge is at 70. At y 26 a 74 tall clock ends at 63, just below it.
            placeOnPan(m_.Clock_Round[i].get());
            // The cheese and chilli stages play their cooking pictures while the clock runs.
            auto* a = food->gameObject()->addComponent<eng::Animator>();
            a->rules.push_back({{eng::Animator::Condition::trigger("CookBurrito")}, base(PanPictures::cheese.cooking), 3});
            a->rules.push_back({{eng::Animator::Condition::trigger("CookChilli")}, base(PanPictures::chilli.cooking), 3});
            // The Animator shares its object with the picture the clock changes, so it starts
            // switched off and its rules wait until it is enabled.
            a->setEnabled(false);
        }
        // Square pans have a single cooking picture set by their clock, so they get no Animator.
        for (int i = 0; i < static_cast<int>(m_.Square_Pan.size()); ++i) {
            station(m_.Square_Pan[i].get(), Kind::PanMeat)->PanSucsageID = i;
            clock(m_.Clock_Square[i].get(), Option::Meat, m_.Sausage[i].get());
            placeOnPan(m_.Clock_Square[i].get());
        }
    }

    void drinks() {
        // Each drink machine carries the drink counter, so the one the level shows starts its glasses.
        for (eng::Ref<GameObject>* machine : {&m_.Coke1, &m_.Coke2, &m_.Coke3}) {
            station(machine->get(), Kind::Coke);
            (*machine)->template addComponent<Soda>();
        }
        // Gathers the glasses of all three drink levels, 1 + 2 + 3 = 6 clocks, so that hidden
        // machines are dressed too and a change of drink level needs no new setup.
        std::vector<eng::Ref<GameObject>> drinkClocks{m_.ClockCoke};
        drinkClocks.insert(drinkClocks.end(), m_.ClockCokeUp1.begin(), m_.ClockCokeUp1.end());
        drinkClocks.insert(drinkClocks.end(), m_.ClockCokeUp2.begin(), m_.ClockCokeUp2.end());
        for (const auto& c : drinkClocks) {
            // The clock leads back to its glass: KitchenParts::glass makes both the clock and the
            // "Glass" picture children of the same object. Renaming that picture would break the
            // lookup below.
            GameObject* glass = c->parent();
            auto* picture = glass->find("Glass")->getComponent<eng::Image>();
            // The glass control and the clock are given the same picture, so both act on what the
            // player sees in that glass.
            glass->addComponent<typename C::Glass>()->imageGlass = picture;
            clock(c.get(), Option::Coke, picture);
        }
    }

    void nachoMachine() {
        // KitchenParts::sides hangs the clock under the machine's picture, so the parent is the
        // machine itself and Item9 below is the image on that same object.
        GameObject* machine = m_.ClockMachine->parent();
        station(machine, Kind::MachineNacho);
        clock(m_.ClockMachine.get(), Option::MachineNacho, m_.Item9.get());
        machine->setActive(false);  // the level's food tiers show it
    }

    // Already adds the button, so a caller must not call station() as well. The object loses its
    // "ItemN" name; the manager's references still reach it, but a lookup by name has to use the
    // new one.
    GameObject* topping(GameObject* o, const char* name, Kind kind) {
        o->setName(name);
        station(o, kind);
        draggable(o);
        return o;
    }

    // Gives no button, so an object that gets this alone can be dragged but has no station kind.
    static void draggable(GameObject* o) {
        o->addComponent<typename C::Drag>();
        o->addComponent<eng::CanvasGroup>();
    }

    // Hands the object back so that hiding can be wrapped around an assignment or a topping()
    // call.
    static GameObject* hidden(GameObject* o) {
        o->setActive(false);
        return o;
    }

    // The position is relative to the parent, which matters for a stack hung under another supply.
    GameObject* plateSupply(GameObject* parent, const char* name, Kind kind, Vec2 at, std::string_view art) {
        GameObject* o = ui::drawn(ui::image(parent, name, {}, at, {80, 80}), std::string(art))->gameObject();
        station(o, kind);
        return o;
    }

    // The food manager sits on the supplies room and is handed references to the pieces that start
    // hidden, so they can still be reached while inactive. Restaurant 2's differences hang on the
    // profile's flow, not on the number.
    void supplies() {
        const bool restaurant2 = profile_.flow == KitchenFlow::ThreeStageBurrito;
        auto* food = rooms_.supplies->template addComponent<typename C::Food>();

        // The supply row: cheese, taco meat, salad, guacamole, burrito, taco shell, chilli, yogurt, freezer.
        station(m_.Item1->gameObject(), Kind::Cheese);
        food->meat = hidden(m_.Item2->gameObject());
        station(food->meat.get(), Kind::Meat);
        topping(m_.Item3->gameObject(), "btnSalad", Kind::Salad);
        food->guacaole = topping(m_.Item4->gameObject(), "btnGuacaole", Kind::Guacaole);
        // Restaurant 2's tier-1 burritos already take guacamole.
        if (!restaurant2) hidden(food->guacaole.get());
        station(m_.Item5->gameObject(), Kind::Burrito);
        GameObject* shell = hidden(m_.Item6->gameObject());
        food->taco = shell;
        if (restaurant2)
            topping(shell, "btnTaco", Kind::Taco);  // dragged onto the taco meat
        else
            station(shell, Kind::Taco);  // pressed onto a bare taco plate
        GameObject* chilli = m_.Item7->gameObject();
        if (restaurant2) {
            // Every burrito here cooks a chilli stage: the chilli station is always there, and a separate
            // chilli topping, which no press can turn into a pan stage, tops the tacos.
            station(chilli, Kind::Chilli);
            // The picture follows the chilli level at the time the kitchen is built: level 2 gives
            // the art folder followed by "2/chilli".
            const int level = GameSetting::restaurant(profile_.number)->level(GameSetting::LevelField::ChilliUp);
            // Takes the gap KitchenParts::supplies leaves for Item9: -810 + 180 * 8 = 630, at the
            // row's own height and size.
            eng::Image* drag = ui::image(rooms_.supplies, "btnChilli", {}, {630, -470}, {150, 110});
            ui::drawn(drag, std::string(profile_.artFolder) + std::to_string(level) + "/chilli");
            draggable(drag->gameObject());
        } else {
            hidden(topping(chilli, "btnChilli", Kind::Chilli));
        }
        // This is Item7 in both cases. In restaurant 2 it is therefore the pressed station, not
        // the draggable "btnChilli" picture.
        food->chilli = chilli;
        food->yorgurt = hidden(topping(m_.Item8->gameObject(), "btnYogurt", Kind::Yorgurt));
        // The freezer reads the drink's price.
        station(m_.Item10->gameObject(), Kind::Soda);

        // The plate stacks beside the plate lines; the taco plates' comes and goes with the taco meat.
        plateSupply(rooms_.supplies, "btnDish2Supply", Kind::Dish2, {-240, -260}, base(PlatePictures::burritoBase));
        const eng::Vec3 meatAt = food->meat->transform().localPosition;
        // As a child of the taco meat the stack is hidden and shown with it, so its place in the
        // room has to be turned into an offset from the meat. With Item2 at (-630, -470), the room
        // position (-240, -140) becomes (390, 330).
        plateSupply(food->meat.get(), "btnDishSupply", Kind::Dish, Vec2{-240, -140} - Vec2{meatAt.x, meatAt.y},
                    base(PlatePictures::tacoBase));

        // The nacho table under the outputs reads the nachos' price.
        GameObject* table = ui::node(rooms_.sides, "NachoTable", {480, -120}, {260, 100});
        station(table, Kind::Nacho);
        food->NachoTable = hidden(table);
        // Reached through the clock again, since the manager keeps the machine's picture and clock
        // but is given no separate reference to the machine.
        food->MachineNacho = m_.ClockMachine->parent();

        // What comes in level by level pops once: the taco line, the nachos and the toppings.
        for (GameObject* o : {shell, table, food->guacaole.get(), chilli, food->yorgurt.get()})
            addNewMaterialReveal(o, profile_.number);
    }

    GameManage& m_;
    KitchenRooms rooms_;
    const RestaurantProfile& profile_;
};

// The Dresser lives for this one call; what remains afterwards are the components it put on the
// kitchen's objects.
template <class C>
void dress(GameManage& m, const KitchenRooms& rooms) {
    Dresser<C>(m, rooms).dress();
}

}  // namespace

void addBurritoStations(GameManage& m, const KitchenRooms& rooms) {
    switch (m.Restaurant_NR) {
    // The suffixes don't follow the restaurant numbers here: restaurant 2 runs on the classes
    // ending in 1.
    case 2: dress<Classes<DragButton1, TimeCooking1, FoodManage1, DragFood1, GlassControl1>>(m, rooms); break;
    case 3: dress<Classes<DragButton3, TimeCooking3, FoodManage3, DragFood3, GlassControl3>>(m, rooms); break;
    case 4: dress<Classes<DragButton4, TimeCooking4, FoodManage4, DragFood4, GlassControl4>>(m, rooms); break;
    // Restaurants 5 to 7 have their own classes for all but the glasses, which they share with
    // restaurant 4.
    case 5: dress<Classes<DragButton5, TimeCooking5, FoodManage5, DragFood5, GlassControl4>>(m, rooms); break;
    case 6: dress<Classes<DragButton6, TimeCooking6, FoodManage6, DragFood6, GlassControl4>>(m, rooms); break;
    case 7: dress<Classes<DragButton7, TimeCooking7, FoodManage7, DragFood7, GlassControl4>>(m, rooms); break;
    // Other numbers leave the kitchen as it was built and never get as far as the profile lookup.
    default: break;
    }
}

}  // namespace scenes
