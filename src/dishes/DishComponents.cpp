// One switch over the restaurants' serving and drop target classes.
#include "dishes/DishComponents.h"

#include "dishes/DragOderFood.h"
#include "dishes/DragOderFood1.h"
#include "dishes/DragOderFood3.h"
#include "dishes/DragOderFood4.h"
#include "dishes/DragOderFood5.h"
#include "dishes/DragOderFood6.h"
#include "dishes/DragOderFood7.h"
#include "dishes/DropFood.h"
#include "dishes/DropFood1.h"
#include "dishes/DropFood3.h"
#include "dishes/DropFood4.h"
#include "dishes/DropFood5.h"
#include "dishes/DropFood6.h"
#include "dishes/DropFood7.h"
#include "engine/GameObject.h"

namespace {

// The component of the restaurant's class: the first class for restaurant 1, the second for 2, and so on.
template <class Base, class... Classes>
Base* addOfRestaurant(eng::GameObject& o, int restaurant) {
    Base* added = nullptr;
    int r = 0;
    ((++r == restaurant ? (added = o.addComponent<Classes>(), 0) : 0), ...);
    return added;
}

}  // namespace

ServingHandler* DishComponents::addServingHandler(eng::GameObject& station, int restaurant) {
    return addOfRestaurant<ServingHandler, DragOderFood, DragOderFood1, DragOderFood3, DragOderFood4, DragOderFood5,
                           DragOderFood6, DragOderFood7>(station, restaurant);
}

DropTarget* DishComponents::addDropTarget(eng::GameObject& plate, int restaurant) {
    return addOfRestaurant<DropTarget, DropFood, DropFood1, DropFood3, DropFood4, DropFood5, DropFood6, DropFood7>(
        plate, restaurant);
}
