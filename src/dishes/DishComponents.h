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
    // The drop target of restaurant 1 to 7 (DropFood, DropFood1, DropFood3..7), or nullptr for another number.
    static DropTarget* addDropTarget(eng::GameObject& plate, int restaurant);
};
