// The world map's free rewards, gifts and missions.
#include "scenes/MapRewards.h"

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "map/BuyHeart.h"
#include "map/FreeCoinGem.h"
#include "map/MapController.h"
#include "map/MisionManage.h"
#include "map/MissionInfo.h"
#include "map/RewardPopUp.h"
#include "map/TopBarMap.h"
#include "map/WatchAd.h"
#include "map/missionBtnController.h"
#include "map/myRewardsCoins.h"
#include "map/myRewardsGems.h"
#include "map/showMyRewards.h"
#include "map/watchVideoForEarn.h"
#include "scenes/MapBands.h"
#include "scenes/ObjectSwitch.h"
#include "scenes/RowStack.h"
#include "scenes/Ui.h"

namespace scenes {

namespace {

// Builds hidden popups on the map canvas and connects their buttons to behaviours through method
// names. The shared helpers at the top make the frame, the close button, the action buttons and
// the reward line, and the builders below fill in the rest. A popup that earns something holds a
// reference to the root of a separate reward popup, which shows the amount and has the Collect
// button. Order matters: the map button for free rewards finds its popup by name, so that popup
// has to be built first. The video rewards can also be built on their own, without the rest.
constexpr eng::Color kPanel{1, 0.97f, 0.9f, 1};
constexpr eng::Color kRow{0.98f, 0.9f, 0.75f, 1};

// A modal popup: while it is shown the map behind takes no taps, and while it closes its buttons take none.
struct Popup {
    eng::GameObject* root;   // full screen and dimmed, hidden
    eng::GameObject* panel;  // the popup's own picture
};

// A hidden popup over the whole screen; `grows` starts it at scale 0 for the opening tween.
Popup popup(eng::GameObject* canvas, const char* name, eng::Vec2 size, const char* title, bool grows = true) {
    eng::GameObject* root = ui::node(canvas, name, {0, 0}, {1920, 1080});
    ui::image(root, "Dim", "Popup/dim", {0, 0}, {1920, 1080}, {0, 0, 0, 0.55f});
    eng::GameObject* panel = ui::image(root, "Panel", "Popup/panel", {0, 0}, size, kPanel)->gameObject();
    // The title's centre lies 70 below the panel's top edge and its box leaves 100 units free on
    // each side: a 1100x760 panel gets a 900 wide title at y 310.
    ui::text(panel, "Title", title, 60, {0, size.y / 2 - 70}, {size.x - 200, 90});
    ui::modal(root);
    // Scale and active state are separate: setting the root active is not enough to make a growing
    // popup visible, its scale has to be raised from 0 as well.
    if (grows) root->transform().localScale = {0, 0, 0};
    root->setActive(false);
    return {root, panel};
}

// A close button in the panel's top right corner.
void closeButton(const Popup& p, eng::Component* target, const char* method) {
    // The position comes from the panel's own size, so the button follows it: on a 1100x760 panel
    // it is centred at {490, 320}, and its 90 units leave a margin of 15 to both edges.
    eng::Vec2 size = p.panel->transform().size;
    ui::button(p.panel, "btnClose", "Popup/btn-close", "X", {size.x / 2 - 60, size.y / 2 - 60}, {90, 90}, target,
               method);
}

// A button whose picture child greys out when it rests, with a hidden check mark for a reward already taken.
eng::Button* actionButton(eng::GameObject* parent, const char* name, const char* caption, eng::Vec2 at,
                          eng::Component* target, const char* method, const char* icon = "Popup/btn-icon") {
    eng::Button* b = ui::button(parent, name, "Popup/btn-green", caption, at, {260, 90}, target, method);
    eng::Image* picture = ui::image(b->gameObject(), "Icon", icon, {-95, 0}, {60, 60});
    // The picture lies over the button, so it must let taps through or a tap on it would not reach
    // the button. The same goes for the check mark below.
    picture->raycastTarget = false;
    eng::Image* check = ui::image(b->gameObject(), "Checkmark", "Icon/check", {110, 30}, {50, 50});
    check->raycastTarget = false;
    check->gameObject()->setActive(false);
    return b;
}

// A reward amount: the two icons and the "x n" text, for the reward popups.
template <class Reward>
void rewardLine(eng::GameObject* panel, Reward* reward, const char* first, const char* second,
                eng::Ref<eng::GameObject>& firstIcon, eng::Ref<eng::GameObject>& secondIcon) {
    // Both icons take the same spot left of the amount, so they would overlap if shown together.
    // The caller passes the reward's own fields by reference, which gives that behaviour a handle
    // on each icon: coin and gem for one popup, gem and heart for the other.
    firstIcon = ui::image(panel, "iconFirst", first, {-90, 20}, {120, 120})->gameObject();
    secondIcon = ui::image(panel, "iconSecond", second, {-90, 20}, {120, 120})->gameObject();
    // Reward may be any type with a textNumber field that accepts this text; the two popups that
    // use the template share no base class here.
    reward->textNumber = ui::text(panel, "textNumber", "x 1", 64, {80, 20}, {240, 100});
}

// One tab of the free popup: its video row, its social page row and the like-page row.
eng::GameObject* freeTab(eng::GameObject* panel, FreeCoinGem* free, const char* name, const char* icon,
                         const char* video, const char* social, eng::Ref<eng::Button>& videoButton,
                         eng::Ref<eng::Button>& socialButton) {
    eng::GameObject* tab = ui::node(panel, name, {0, -80}, {1000, 400});
    eng::GameObject* rows[3];
    const char* captions[3] = {video, social, "Like our page"};
    for (int i = 0; i < 3; ++i) {
        // The rows are centred at y 130, 0 and -130; being 110 high, they keep a gap of 20.
        rows[i] = ui::image(tab, "Row" + std::to_string(i + 1), "FreeReward/row", {0, 130.0f - 130.0f * i},
                            {980, 110}, kRow)
                      ->gameObject();
        ui::text(rows[i], "Caption", captions[i], 38, {-160, 0}, {620, 90});
    }
    ui::image(rows[0], "Reward", icon, {-430, 0}, {70, 70});
    ui::image(rows[1], "Reward", icon, {-430, 0}, {70, 70});
    // Both tabs bind the same target and method names, so the click itself does not tell coins
    // from gems. The two button references differ per tab and are written straight into the fields
    // the caller passed.
    videoButton = actionButton(rows[0], "btnWatch", "Watch", {330, 0}, free, "watchVideoButton", "Icon/video");
    socialButton = actionButton(rows[1], "btnVisit", "Visit", {330, 0}, free, "TwitterButton", "Icon/link");
    // No reference to the like button is kept, unlike the two above.
    actionButton(rows[2], "btnLike", "Like", {330, 0}, free, "FBLike", "Icon/like");
    return tab;
}

void freeRewards(eng::GameObject* canvas) {
    Popup p = popup(canvas, "FreeCoinGem", {1100, 760}, "Free Rewards");
    auto* free = p.root->addComponent<FreeCoinGem>();
    closeButton(p, free, "ClosedPopup");

    // The tabs; before a choice the gems tab is the one shown, as that is what a video pays then.
    auto sprite = [](const char* path, eng::Vec2 size) {
        eng::Sprite s;
        s.path = path;
        s.nativeSize = size;
        return s;
    };
    // The two tabs share their backgrounds, and the icon sprites below are the same for the chosen
    // and the idle state, so the background is what marks the choice.
    free->CoinActive = free->GemActive = sprite("FreeReward/tab-selected", {320, 90});
    free->CoinDeactive = free->GemDeactive = sprite("FreeReward/tab-idle", {320, 90});
    free->freeCoinSprite = free->disFreeCoinSprite = sprite("Icon/coin", {60, 60});
    free->freeGemSprite = free->disFreeGemSprite = sprite("Icon/gem", {60, 60});
    // The starting backgrounds have to agree with the panel left visible further down: coins idle,
    // gems selected.
    eng::Button* coinTab = ui::button(p.panel, "btnTabCoins", "FreeReward/tab-idle", "Coins", {-180, 200},
                                      {320, 90}, free, "ChooseFreeCoin");
    eng::Button* gemTab = ui::button(p.panel, "btnTabGems", "FreeReward/tab-selected", "Gems", {180, 200}, {320, 90},
                                     free, "ChooseFreeGem");
    // These are the buttons' own background images, not copies, so a sprite set through them
    // changes the tab on screen.
    free->BgCoin = coinTab->gameObject()->getComponent<eng::Image>();
    free->BgGem = gemTab->gameObject()->getComponent<eng::Image>();
    free->coinImage = ui::image(coinTab->gameObject(), "Icon", "Icon/coin", {-110, 0}, {60, 60});
    free->gemImage = ui::image(gemTab->gameObject(), "Icon", "Icon/gem", {-110, 0}, {60, 60});
    free->coinImage->raycastTarget = free->gemImage->raycastTarget = false;

    // freeTab fills the two button fields through its reference parameters, while the tab object
    // itself comes back as the result.
    free->panelCoinFree = freeTab(p.panel, free, "panelCoinFree", "Icon/coin", "Watch a video: 100 coins",
                                  "Our page: 100 coins, once", free->watchVideoCoinButton,
                                  free->coinTwitterButton);
    free->panelGemFree = freeTab(p.panel, free, "panelGemFree", "Icon/gem", "Watch a video: 1 gem",
                                 "Our page: 2 gems, once", free->watchVideoGemButon, free->gemTwitterButton);
    // Both tab panels cover the same area, so one has to be hidden from the start.
    free->panelCoinFree->setActive(false);

    eng::Text* time = ui::text(p.panel, "TimeWatchAds", "05:00", 40, {170, -320}, {160, 60});
    // The caption is a child of the clock, so a single setActive on the clock shows or hides both.
    // Its position is relative to the clock: -270 from x 170 puts it at x -100 in the panel.
    ui::text(time->gameObject(), "Caption", "Next free video in", 34, {-270, 0}, {380, 60});
    time->gameObject()->setActive(false);
    free->TimeWatchAds = time;

    // Built after the free popup so that it is drawn over it.
    Popup r = popup(canvas, "RewardPopUp", {760, 500}, "Reward!");
    auto* reward = r.root->addComponent<RewardPopUp>();
    rewardLine(r.panel, reward, "Icon/coin", "Icon/gem", reward->iconCoin, reward->iconGem);
    ui::button(r.panel, "btnCollect", "Popup/btn-green", "Collect", {0, -160}, {300, 100}, reward, "ClosedPopup");
    free->reWardPopUp = r.root;
}

}  // namespace

// Both top and buyHeart may be null. Without a top bar, or when its video button is not set, the
// popups are still built but nothing here opens the offer. The button is read once, so the top bar
// must have it before this call.
void buildVideoRewards(eng::GameObject* canvas, TopBarMap* top, BuyHeart* buyHeart) {
    Popup p = popup(canvas, "WatchAd", {820, 540}, "Free gem");
    auto* watch = p.root->addComponent<WatchAd>();
    closeButton(p, watch, "Closed");
    ui::image(p.panel, "Gem", "Icon/gem", {-250, 30}, {130, 130});
    ui::text(p.panel, "Caption", "Watch a video\nand get 1 gem", 42, {90, 30}, {480, 150});
    actionButton(p.panel, "btnWatch", "Watch", {0, -170}, watch, "WatchVideo", "Icon/video");

    Popup r = popup(canvas, "VideoReward", {760, 500}, "Reward!");
    auto* reward = r.root->addComponent<watchVideoForEarn>();
    rewardLine(r.panel, reward, "Icon/gem", "Icon/heart", reward->iconGem, reward->iconHeart);
    ui::button(r.panel, "btnCollect", "Popup/btn-green", "Collect", {0, -160}, {300, 100}, reward, "ClosedPopup");
    // One reward popup serves two sources: this video and, below, the buy-life popup. Both hold
    // the same root, so a change to it affects both.
    watch->ReWardPopUp = r.root;
    if (buyHeart) buyHeart->RewardHeartPopUp = r.root;

    // The top bar's video button offers the video, hides when the gem comes and returns when its rest ends.
    if (eng::Button* offer = top ? top->WatchAdsPopup.get() : nullptr) {
        watch->WatchAdsPopup = offer;
        auto* open = offer->gameObject()->addComponent<ObjectSwitch>();
        // The switch sits on the offer button's object and has an empty hide list, so a tap only
        // shows the popup.
        open->show.push_back(p.root);
        offer->onClick.bind(open, "Switch");
    }
}

namespace {

void missions(eng::GameObject* canvas, MapController* controller) {
    // The board stands between the top bar and the map's buttons, which would otherwise cover its last row.
    Popup p = popup(canvas, "Missions", {1400, 840}, "Missions");
    auto* list = p.root->addComponent<MisionManage>();
    auto* rows = ui::node(p.panel, "Grid", {0, -40}, {1300, 760});
    auto* stack = rows->addComponent<RowStack>();
    // Rows are 66 high and 72 apart, which leaves a gap of 6. The first is centred at 320 in the
    // grid and the tenth at 320 - 9 * 72 = -328, with its lower edge at -361, still inside the
    // grid's -380; an eleventh would fall outside.
    stack->top = 320;
    stack->spacing = 72;
    list->_Grid = rows;

    // The row template, hidden beside the grid: in progress shows the inactive claim button.
    eng::GameObject* row = ui::image(p.panel, "MissionRow", "Mission/row", {0, 0}, {1300, 66}, kRow)->gameObject();
    auto* info = row->addComponent<MissionInfo>();
    info->txtMissionName = ui::text(row, "txtMissionName", "", 30, {-250, 12}, {760, 40});
    info->txtMissionContent = ui::text(row, "txtMissionContent", "", 24, {-250, -16}, {760, 34});
    // Both texts are 760 wide and centred at x -250, so with left alignment they start at the same
    // x, -630, which is 20 in from the row's edge.
    info->txtMissionName->alignment = info->txtMissionContent->alignment = eng::TextAlignment::MiddleLeft;
    ui::image(row, "Coin", "Icon/coin", {230, 0}, {44, 44});
    info->txtCoins = ui::text(row, "txtCoins", "0", 30, {310, 0}, {110, 50});
    ui::image(row, "Gem", "Icon/gem", {380, 0}, {44, 44});
    info->txtXP = ui::text(row, "txtXP", "0", 30, {440, 0}, {70, 50});
    info->btnClaim_On =
        ui::button(row, "btnClaim_On", "Popup/btn-green", "Claim", {560, 0}, {160, 60}, info, "OnClick")->gameObject();
    info->btnClaim_On->setActive(false);
    // The claim button, this grey picture and the check mark share one place at x 560, so one of
    // them should be visible at a time. This one is a plain image with no click bound to it.
    info->btnClaim_Off =
        ui::image(row, "btnClaim_Off", "", {560, 0}, {160, 60}, {0.8f, 0.8f, 0.8f, 1})->gameObject();
    ui::text(info->btnClaim_Off.get(), "Text", "Claim", 30, {0, 0}, {160, 60}, {0.5f, 0.5f, 0.5f, 1});
    info->imgComplete = ui::image(row, "imgComplete", "Icon/check", {560, 0}, {60, 60})->gameObject();
    info->imgComplete->setActive(false);
    row->setActive(false);
    list->_misson = row;

    // The controller has an object of its own outside the popup, so hiding the popup does not
    // switch it off. It handles both the map button's click and the popup's close button.
    auto* button = canvas->createChild("MissionButton")->addComponent<missionBtnController>();
    button->misson = p.root;
    closeButton(p, button, "ClosePopup");
    eng::Button* open = ui::button(canvas, "btnMission", "MapScreen/btn-mission", "Missions", {-540, kMapControlsY},
                                   {240, kMapControlHeight},
                                   button, "missonClick");
    // The count of claimable missions in the corner, clear of the caption.
    eng::GameObject* badge = ui::image(open->gameObject(), "Badge", "MapScreen/badge", {118, 17}, {48, 48},
                                       {0.9f, 0.2f, 0.2f, 1})
                                 ->gameObject();
    badge->getComponent<eng::Image>()->raycastTarget = false;
    // The number is a child of the badge, so it hides along with it. Without a controller the
    // badge is still built, but has no number.
    if (controller) controller->textMission = ui::text(badge, "textMission", "0", 30, {0, 0}, {48, 48}, ui::kPaper);
}

void gifts(eng::GameObject* canvas) {
    auto gift = [&](const char* name, const char* icon, const char* caption) {
        // Passing false keeps the scale at 1, so a gift appears at full size as soon as its root
        // is set active.
        Popup p = popup(canvas, name, {760, 520}, "A gift for you!", false);
        ui::image(p.panel, "Icon", icon, {-160, 10}, {140, 140});
        ui::text(p.panel, "Caption", caption, 60, {90, 10}, {340, 100});
        return p;
    };
    // The caption is only text and is not handed to the behaviour that pays, so a change of the
    // amount has to be made in both places.
    Popup coins = gift("GiftCoins", "Icon/coin", "+500");
    auto* paysCoins = coins.root->addComponent<myRewardsCoins>();
    ui::button(coins.panel, "btnCollect", "Popup/btn-green", "Collect", {0, -170}, {300, 100}, paysCoins,
               "ClosedPopup");
    Popup gem = gift("GiftGem", "Icon/gem", "+1");
    auto* paysGem = gem.root->addComponent<myRewardsGems>();
    ui::button(gem.panel, "btnCollect", "Popup/btn-green", "Collect", {0, -170}, {300, 100}, paysGem, "ClosedPopup");

    // The trigger stands on its own object because both gift popups start inactive; it holds their
    // roots to show them.
    auto* trigger = canvas->createChild("Gifts")->addComponent<showMyRewards>();
    trigger->coinsGift = coins.root;
    trigger->gemGift = gem.root;
}

}  // namespace

void buildMapRewards(eng::GameObject* canvas, TopBarMap* top, BuyHeart* buyHeart, MapController* controller) {
    // Made before the popups so that they are drawn over it. It gets no click target yet, as the
    // popup it opens does not exist.
    eng::GameObject* open = ui::button(canvas, "btnFreeRewards", "MapScreen/btn-free", "Free coins",
                                       {-820, kMapControlsY}, {240, kMapControlHeight})
                                ->gameObject();
    missions(canvas, controller);
    freeRewards(canvas);
    buildVideoRewards(canvas, top, buyHeart);
    auto* openFree = open->addComponent<ObjectSwitch>();
    // The name must match the one freeRewards gives its popup, and the lookup has to come after
    // that call.
    openFree->show.push_back(canvas->find("FreeCoinGem"));
    open->getComponent<eng::Button>()->onClick.bind(openFree, "Switch");
    gifts(canvas);
}

}  // namespace scenes
