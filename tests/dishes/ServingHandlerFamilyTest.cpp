// The serving handler classes of the seven restaurants: one lookup finds each, and a copy keeps its station.
#include <gtest/gtest.h>

#include <memory>

#include "dishes/DragOderFood.h"
#include "dishes/DragOderFood1.h"
#include "dishes/DragOderFood3.h"
#include "dishes/DragOderFood4.h"
#include "dishes/DragOderFood5.h"
#include "dishes/DragOderFood6.h"
#include "dishes/DragOderFood7.h"
#include "engine/GameObject.h"

namespace {

// Puts one concrete handler on a fresh object, finds it again through the base class
// ServingHandler, then clones it and reads the clone's fields. The restaurant number comes from
// the concrete class, so lookup and clone must both keep the dynamic type.
template <class Handler>
void expectFoundAsServingHandler(int restaurant) {
    eng::GameObject plate("btnDish1");
    auto* h = plate.addComponent<Handler>();
    h->idFood = 7;
    h->PanMeatID = 2;
    h->_listFoodOrder = ServingHandler::ListFood::HotdogOrder;
    ServingHandler* found = plate.getComponent<ServingHandler>();
    // Stops this helper when the lookup gives null or another component, since found is
    // dereferenced next.
    ASSERT_EQ(found, h);
    EXPECT_EQ(found->restaurant(), restaurant);

    std::unique_ptr<eng::Component> copy = h->clone();
    auto* c = dynamic_cast<Handler*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->idFood, 7);
    EXPECT_EQ(c->PanMeatID, 2);
    EXPECT_EQ(c->_listFoodOrder, ServingHandler::ListFood::TacoOrder);
    EXPECT_EQ(c->restaurant(), restaurant);
}

}  // namespace

TEST(ServingHandlerFamily, EachRestaurantsClassIsAServingHandlerOfItsRestaurant) {
    // Suffix and restaurant number differ at the start: the class without suffix is 1,
    // DragOderFood1 is 2, and from 3 on they agree.
    expectFoundAsServingHandler<DragOderFood>(1);
    expectFoundAsServingHandler<DragOderFood1>(2);
    expectFoundAsServingHandler<DragOderFood3>(3);
    expectFoundAsServingHandler<DragOderFood4>(4);
    expectFoundAsServingHandler<DragOderFood5>(5);
    expectFoundAsServingHandler<DragOderFood6>(6);
    expectFoundAsServingHandler<DragOderFood7>(7);
}
