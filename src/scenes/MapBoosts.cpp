// The boost slots and the boost shop, laid out on the level popup and the map's canvas.
#include "scenes/MapBoosts.h"

#include <array>
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "map/BoostDoubleCoin.h"
#include "map/BoostFastCook.h"
#include "map/BoostShopControler.h"
#include "map/BuyBoost.h"
#include "map/InfoBoost.h"
#include "map/ItemBoostShop.h"
#include "map/NotFireBoost.h"
#include "scenes/MapBands.h"
#include "scenes/ObjectSwitch.h"
#include "scenes/Ui.h"

namespace scenes {

namespace {

constexpr eng::Color kPanel{1, 0.97f, 0.9f, 1};
constexpr eng::Color kSlot{0.93f, 0.88f, 0.98f, 1};
constexpr eng::Color kSelected{0.35f, 0.78f, 0.4f, 1};

// One boost's fixed look. The name serves twice, as the slot object's name and as the tail of its
// buy popup's name, so "NotFireBoost" also yields "BuyBoostNotFireBoost".
struct BoostLook {
    const char* name;
    const char* picture;
    const char* caption;
};
// The order is shared with addSlot, which picks the component class from the same index.
// Reordering one without the other would put a boost's picture and caption on another boost's
// slot.
constexpr std::array<BoostLook, 3> kBoosts{{{"NotFireBoost", "Icon/no-fire", "No burn"},
                                            {"BoostDoubleCoin", "Icon/double-coin", "Profit x2"},
                                            {"BoostFastCook", "Icon/fast-cook", "Fast cook"}}};

// Adds the slot component for position i of kBoosts and returns it as the common base, so the
// caller can wire all three alike. Every index other than 0 and 1 gets the fast cook boost.
BoostSlot* addSlot(eng::GameObject* o, int i) {
    switch (i) {
    case 0: return o->addComponent<NotFireBoost>();
    case 1: return o->addComponent<BoostDoubleCoin>();
    default: return o->addComponent<BoostFastCook>();
    }
}

// Builds one boost's buy popup and returns it closed. The kind is the key that tells the shared
// BuyBoost component which boost this popup sells.
eng::GameObject* buyPopup(eng::GameObject* parent, const BoostLook& look, std::string_view kind) {
    eng::GameObject* p = ui::image(parent, std::string("BuyBoost") + look.name, "Popup/panel", {0, 0}, {700, 420}, kPanel)
                             ->gameObject();
    auto* buy = p->addComponent<BuyBoost>();
    buy->kindBoost = std::string(kind);
    ui::image(p, "Icon", look.picture, {0, 110}, {120, 120});
    // Only a caption, for example "3 x No burn for 5 gems". Neither the amount nor the price is
    // handed to the component, so a change to either here alters the wording alone.
    ui::text(p, "Text", std::string("3 x ") + look.caption + " for 5 gems", 40, {0, 10}, {640, 70});
    ui::button(p, "btnBuy", "Popup/btn-green", "Buy", {-150, -130}, {240, 100}, buy, "ClickBuyBoost");
    ui::button(p, "btnClose", "Popup/btn-red", "Close", {150, -130}, {240, 100}, buy, "ClosedPopup");
    ui::modal(p);
    // Closed means both inactive and scaled to nothing, so whatever opens the popup has to
    // activate it and also bring its scale up from zero.
    p->transform().localScale = {0, 0, 0};
    p->setActive(false);
    return p;
}

}  // namespace

// Works in two passes: the first builds the slots and keeps their components, the second builds a
// popup for each and links it back to its slot.
void buildBoostSlots(eng::GameObject* levelPopup) {
    std::array<eng::GameObject*, 3> popups{};
    std::array<BoostSlot*, 3> slots{};
    for (int i = 0; i < 3; ++i) {
        const BoostLook& look = kBoosts[static_cast<std::size_t>(i)];
        // Slot centres fall at x = -250, 0 and 250; with 130 wide slots that leaves gaps of 120.
        eng::GameObject* o =
            ui::image(levelPopup, look.name, "Popup/boost-slot", {-250.0f + 250 * i, kBoostSlotY}, {130, 130}, kSlot)
                ->gameObject();
        BoostSlot* slot = addSlot(o, i);
        // The whole slot is the button. The pictures and the count badge laid over it are taken
        // out of raycasts so that they do not catch the press meant for it.
        o->addComponent<eng::Button>()->onClick.bind(slot, "ClickUsed");
        // A selected slot turns green with a tick, over its own picture and under the boost's.
        eng::Image* mark = ui::image(o, "Selected", "Popup/boost-selected", {0, 0}, {130, 130}, kSelected);
        mark->raycastTarget = false;
        ui::image(mark->gameObject(), "Tick", "Icon/check", {-42, 42}, {44, 44})->raycastTarget = false;
        mark->gameObject()->setActive(false);
        slot->selectedMark = mark->gameObject();
        eng::Image* item = ui::image(o, "Item", look.picture, {0, 12}, {84, 84});
        item->raycastTarget = false;
        slot->itemBoost = item;
        eng::Image* lock = ui::image(o, "Lock", "Popup/lock", {0, 14}, {90, 90});  // clear of the caption
        lock->raycastTarget = false;
        slot->imageLock = lock;
        eng::GameObject* badge = ui::image(o, "UsedBoost", "Popup/badge", {45, 48}, {70, 44})->gameObject();
        badge->getComponent<eng::Image>()->raycastTarget = false;
        slot->UsedBoost = badge;
        slot->numberText = ui::text(badge, "numberText", "x0", 28, {0, 0}, {70, 44}, ui::kInk);
        badge->setActive(false);
        // The plus button shares the count badge's corner at {45, 48}, and both start hidden.
        // Showing the two together would draw the button over the count.
        eng::GameObject* buy = ui::button(o, "btnBuyBoost", "Popup/btn-green", "+", {45, 48}, {56, 56}, slot, "ClickBuy")
                                   ->gameObject();
        buy->setActive(false);
        slot->btnBuyBoost = buy;
        ui::text(o, "Caption", look.caption, 26, {0, -48}, {160, 32});
        slots[static_cast<std::size_t>(i)] = slot;
    }
    // The buy popups are drawn over every slot.
    for (int i = 0; i < 3; ++i) {
        const BoostLook& look = kBoosts[static_cast<std::size_t>(i)];
        // The key comes from the slot's own boost, while the picture and caption come from the
        // table by index, so this is another place that relies on both orders agreeing.
        popups[static_cast<std::size_t>(i)] =
            buyPopup(levelPopup, look, BoostSlot::keys(slots[static_cast<std::size_t>(i)]->boost()).kindBoost);
        slots[static_cast<std::size_t>(i)]->popUpBuyBoost = popups[static_cast<std::size_t>(i)];
    }
}

// Builds the shop closed, together with the map button that opens it, and returns the shop's
// panel.
eng::GameObject* buildBoostShop(eng::GameObject* canvas) {
    eng::GameObject* shop =
        ui::image(canvas, "BoostShop", "BoostShop/panel", {0, 0}, {1100, 860}, kPanel)->gameObject();
    auto* controller = shop->addComponent<BoostShopControler>();
    ui::text(shop, "Title", "Boosts", 64, {0, 360}, {600, 90});
    ui::button(shop, "btnClose", "Popup/btn-close", "X", {500, 380}, {90, 90}, controller, "closeBoostShop");

    // One info popup serves all six rows. It is created before them because each row's item stores
    // a pointer to it.
    eng::GameObject* infoPopup =
        ui::image(shop, "InfoBoost", "Popup/panel", {0, 0}, {700, 380}, {0.98f, 0.93f, 0.8f, 1})->gameObject();
    auto* info = infoPopup->addComponent<InfoBoost>();
    info->title = ui::text(infoPopup, "title", "Boost", 52, {0, 110}, {640, 80});
    info->textContent = ui::text(infoPopup, "textContent", "", 40, {0, 10}, {640, 120});
    ui::button(infoPopup, "btnClose", "Popup/btn-red", "OK", {0, -120}, {220, 90}, info, "ClosedInfo");

    struct Row {
        KindBoost kind;
        const char* title;
        const char* picture;
    };
    const std::array<Row, 6> rows{{{KindBoost::BoostTimer, "+30 seconds", "Icon/timer"},
                                   {KindBoost::BoostCustomer, "+3 customers", "Icon/people-icon"},
                                   {KindBoost::Boost1, "No burn", "Icon/no-fire"},
                                   {KindBoost::Boost2, "Profit x2", "Icon/double-coin"},
                                   {KindBoost::Boost3, "Fast cook", "Icon/fast-cook"},
                                   {KindBoost::BoostHeart, "Lives", "Icon/heart"}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        // Rows are 115 apart and 100 high, leaving gaps of 15: the first is centred at y = 270,
        // the sixth at 270 - 575 = -305.
        eng::GameObject* o = ui::image(shop, std::string("Row") + std::to_string(i), "BoostShop/row",
                                       {0, 270.0f - 115 * static_cast<float>(i)}, {1000, 100}, {0.95f, 0.9f, 1, 1})
                                 ->gameObject();
        auto* item = o->addComponent<ItemBoostShop>();
        item->kind_Boost = r.kind;
        item->icon = ui::image(o, "icon", r.picture, {-440, 0}, {80, 80});
        item->title = ui::text(o, "title", r.title, 38, {-250, 0}, {300, 80});
        item->infoBoost = infoPopup;
        ui::button(o, "btnInfo", "BoostShop/btn-info", "?", {-50, 0}, {70, 70}, item, "ShowInfo");
        // Only the three boosts that also have slots on the level popup can be bought here. The
        // timer, customer and lives rows get no buy button, lock or owned count.
        const bool sold = r.kind == KindBoost::Boost1 || r.kind == KindBoost::Boost2 || r.kind == KindBoost::Boost3;
        // The lives count belongs to the shop's controller rather than to the row's item, and must
        // be set before the loop skips the unsold rows.
        if (r.kind == KindBoost::BoostHeart)
            controller->numberHeart = ui::text(o, "numberHeart", "5", 40, {60, 0}, {100, 80});
        if (!sold) continue;
        item->numberCurrent = ui::text(o, "numberCurrent", "0", 40, {60, 0}, {100, 80});
        // The buy button leaves room at its left end for the lock of a boost not yet unlocked.
        constexpr eng::Vec2 kBuyAt{310, 0}, kBuySize{360, 80};
        eng::Button* buy = ui::button(o, "buttonBuy", "BoostShop/buy-button-able", "3 for 5 gems", kBuyAt, kBuySize,
                                      item, "ShowPopUpBuy");
        item->buttonBuy = buy->gameObject();
        // The button's left edge is at 310 - 180 = 130, so the lock is centred at 166 and spans
        // 138 to 194, just inside it.
        eng::GameObject* lock =
            ui::image(o, "iConLock", "Popup/lock", {kBuyAt.x - kBuySize.x / 2 + 36, 0}, {56, 56})->gameObject();
        lock->getComponent<eng::Image>()->raycastTarget = false;
        item->iConLock = lock;
    }
    // The info popup is drawn over the rows.
    infoPopup->setAsLastSibling();
    ui::modal(infoPopup);
    infoPopup->transform().localScale = {0, 0, 0};
    infoPopup->setActive(false);
    ui::modal(shop);
    shop->transform().localScale = {0, 0, 0};
    shop->setActive(false);

    eng::Button* open = ui::button(canvas, "btnBoostShop", "MapScreen/btn-boosts", "Boosts", {800, kMapControlsY},
                                    {240, kMapControlHeight});
    // The switch is given only something to show, so this button never closes the shop; that is
    // left to the controller behind the X button.
    auto* opener = open->gameObject()->addComponent<ObjectSwitch>();
    opener->show.push_back(shop);
    open->onClick.bind(opener, "Switch");
    return shop;
}

}  // namespace scenes
