// A player who follows a kitchen tutorial: it does what the shown step panel points at, and nothing else.
#pragma once

namespace eng {
class GameObject;
}

namespace test {

struct TutorialGesture {
    const eng::GameObject* from = nullptr;  // what to tap, or where a drag starts; nullptr: wait
    const eng::GameObject* to = nullptr;    // where a drag ends; nullptr: a tap
};

class TutorialFollower {
public:
    // What the overlay's shown panel asks for now: a tap on the element its hand points at, a drag of it onto
    // the other element the panel lets through, a tap on its pan once its hand shows, its serving plate once a
    // customer waits for that dish; or nothing while the panel says to wait.
    static TutorialGesture next(const eng::GameObject& overlay);
};

}  // namespace test
