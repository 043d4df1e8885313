// The tick that replaces a served item's picture in the order bubble.
#include "level/MenuOrder.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Tween.h"

// Swaps the served slot's picture for the tick, pops it to 1.2 and then shrinks it to nothing. An
// id outside the list or an empty picture is ignored.
void MenuOrder::SetDone(int id) {
    if (listFood.empty() || id < 0 || id >= static_cast<int>(listFood.size())) return;
    eng::Image* image = listFood[static_cast<std::size_t>(id)].get();
    if (!image) return;
    image->sprite = eng::Engine::get().resources().sprite("Order/done_order");
    image->setNativeSize();
    eng::Ref<eng::GameObject> item = image->gameObject();
    // The callback holds a Ref, not a pointer, because the bubble may be destroyed during the 0.4
    // s pop.
    eng::Tween::scale(item.get(), {1.2f, 1.2f, 1}, 0.4f).setEase(eng::Ease::InBack).setOnComplete([item] {
        if (auto* o = item.get()) eng::Tween::scale(o, {0, 0, 0}, 1.5f).setEase(eng::Ease::InBack);
    });
}
