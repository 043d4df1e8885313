// A UI group over an object and its subtree: opacity, whether its controls react, whether it takes hits.
#pragma once

#include "engine/Component.h"

namespace eng {

class CanvasGroup : public Behaviour<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    // False lets pointer hits pass through the object and everything below it.
    bool blocksRaycasts = true;

    // Through every shown group on the object and its ancestors.
    static float alphaOf(const GameObject* object);
    static bool interactableAt(const GameObject* object);
    static bool blocksRaycastsAt(const GameObject* object);
};

}  // namespace eng
