// What every kitchen's draggable topping shares: it follows the finger, lets the drop reach the plate under it
// and springs back.
#pragma once

#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"

// Each restaurant's class derives from it with itself as Self (so each keeps its own static) and gives
// `static void tutorialAtDragEnd()`, the tutorial's move at the end of every drag.
template <class Self>
class DragIngredient : public eng::Behaviour<Self>,
                       public eng::BeginDragHandler,
                       public eng::DragHandler,
                       public eng::EndDragHandler {
public:
    // The topping being dragged (not read).
    static inline eng::Ref<eng::GameObject> itemBeingDragged;

    eng::Vec3 startPosition;               // world position where the drag began
    eng::Ref<eng::CanvasGroup> cvGroup;    // the button's hit switch, off while it is dragged

    void onBeginDrag(const eng::PointerEvent&) override {
        itemBeingDragged = this->gameObject();
        startPosition = this->transform().position();
        if (eng::CanvasGroup* g = cvGroup.get()) g->blocksRaycasts = false;
    }
    void onDrag(const eng::PointerEvent& e) override {
        // The pointer at depth 10 in front of the main camera.
        this->transform().setPosition(eng::Camera::mainView().screenToWorld({e.position.x, e.position.y, 10}));
    }
    void onEndDrag(const eng::PointerEvent&) override {
        Self::tutorialAtDragEnd();
        itemBeingDragged.reset();
        if (eng::CanvasGroup* g = cvGroup.get()) g->blocksRaycasts = true;
        this->transform().setPosition(startPosition);
    }

protected:
    void start() override { cvGroup = this->gameObject()->template getComponent<eng::CanvasGroup>(); }
};
