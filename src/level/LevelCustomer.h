// What the level controller and the patience bar know of a customer: its slot, its template, its heart, and
// sending it away.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// The customer (PlayerController) derives from it, so the level controller spawns and dismisses customers
// without reading the customer's own code.
class LevelCustomer : public eng::Component {
public:
    static inline bool hungry = false;  // some customer of this level left unserved

    eng::Ref<eng::GameObject> _target;  // the counter slot (with a ListOrder) to walk to
    bool isHeart = false;
    int indexCustomer = 0;  // 1-based number of the customer template

    // Sent away unpaid by the level controller; a customer already leaving is left alone.
    virtual void RemoveCharacter() = 0;
};
