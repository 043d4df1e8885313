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
#include "engine/GameObject.h"

ServingHandler* DishComponents::addServingHandler(eng::GameObject& station, int restaurant) {
    switch (restaurant) {
    case 1: return station.addComponent<DragOderFood>();
    case 2: return station.addComponent<DragOderFood1>();
    case 3: return station.addComponent<DragOderFood3>();
    case 4: return station.addComponent<DragOderFood4>();
    case 5: return station.addComponent<DragOderFood5>();
    case 6: return station.addComponent<DragOderFood6>();
    case 7: return station.addComponent<DragOderFood7>();
    default: return nullptr;
    }
}

DropTarget* DishComponents::addDropTarget(eng::GameObject& plate, int restaurant) {
    if (restaurant == 1) return plate.addComponent<DropFood>();
    return nullptr;
}
