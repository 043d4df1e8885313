// The restaurant's own serving handler and drop target classes, added to a kitchen's stations.
#pragma once

class DropTarget;
class ServingHandler;

namespace eng {
class GameObject;
}

class DishComponents {
public:
    // The serving handler of restaurant 1 to 7 (DragOderFood, DragOderFood1, DragOderFood3..7), or nullptr for
    // another number.
    static ServingHandler* addServingHandler(eng::GameObject& station, int restaurant);
    // The restaurant's drop target, or nullptr where the restaurant has none yet (restaurants 2 to 7).
    static DropTarget* addDropTarget(eng::GameObject& plate, int restaurant);
};
