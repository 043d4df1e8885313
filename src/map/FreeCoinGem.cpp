// The free coins and gems popup: tabs, the free video and its cooldown, the social page reward.
#include "map/FreeCoinGem.h"

#include "core/AdsC.h"
#include "core/GameConstan.h"
#include "core/SoundManager.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"
#include "map/PopupScale.h"
#include "map/RewardPopUp.h"
#include "platform/LinkOpener.h"
#include "platform/SettingsStore.h"

namespace {

// Pays free coins or gems for a video or a visit to a social page, the open tab deciding which
// currency. Both rewards go through RewardPopUp, whose statics are set before it is shown. After a
// video, GameConstan::watchAds blocks another request, and update() starts the stored cooldown
// once GameConstan::ClosePupupRewardAdsFreeMenu is raised. When the time has run out, update()
// clears the block and enables the video buttons again. The social reward is instead guarded by a
// stored key that onEnable() checks.
void playClick() {
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
}
void playClosed() {
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClosed();
}
void openPage(std::string_view url) {
    if (!url.empty()) plat::LinkOpener::open(url);
}
void setSprite(const eng::Ref<eng::Image>& image, const eng::Sprite& sprite) {
    if (eng::Image* i = image.get()) i->sprite = sprite;
}
void show(const eng::Ref<eng::GameObject>& object, bool on) {
    if (eng::GameObject* o = object.get()) o->setActive(on);
}

}  // namespace

void FreeCoinGem::onEnable() {
    instance = this;
    PopupScale::open(gameObject());
    playClick();
    // Only the key's presence counts, not its value; RewardTwitter() writes it when the reward is
    // paid.
    if (plat::SettingsStore::current().hasKey(kSocialKey)) {
        DisableButton(coinTwitterButton.get());
        DisableButton(gemTwitterButton.get());
    }
    _timeWatchAds = 5;
    eng::Text* countdown = TimeWatchAds.get();
    if (countdown) countdown->gameObject()->setActive(false);
    // Only the first showing of this component turns the countdown on here; on later showings
    // update() does it once it finds time left.
    if (!shownBefore_ && countdown && GameConstan::watchAds) countdown->gameObject()->setActive(true);
    shownBefore_ = true;
}

void FreeCoinGem::update() {
    plat::SettingsStore& store = plat::SettingsStore::current();
    // The cooldown starts from this flag and not from RewardCallBack(). The flag is lowered at
    // once, or each frame would restart the five minutes.
    if (GameConstan::ClosePupupRewardAdsFreeMenu) {
        timeToWatchNextAd = freeVideo.begin(static_cast<int>(_timeWatchAds), StoredCountdown::Order::FlagStartEnd);
        GameConstan::ClosePupupRewardAdsFreeMenu = false;
    }
    // Without a stored cooldown the buttons are left alone, so those disabled by RewardCallBack()
    // stay disabled until the cooldown has started and run out.
    if (!store.hasKey(freeVideo.flag)) return;
    // An end moment that does not read as one counts as run out.
    timeLeft = freeVideo.remaining().value_or(0);
    eng::Text* countdown = TimeWatchAds.get();
    if (timeLeft > 0) {
        if (countdown) {
            countdown->setText(StoredCountdown::display(timeLeft));
            countdown->gameObject()->setActive(true);
        }
        // Repeated each frame while time is left, so a popup opened in the middle of a cooldown
        // gets its buttons disabled too.
        setVideoButtons(false);
        return;
    }
    freeVideo.clear();
    _timeWatchAds = 5;
    // watchVideoButton() refuses while this is true, so enabling the buttons alone would not allow
    // another video.
    GameConstan::watchAds = false;
    setVideoButtons(true);
    if (countdown) countdown->gameObject()->setActive(false);
}

// coinChoose refers to RewardPopUp's own static, so picking a tab also changes the value seen
// there. Both rewards test only coinChoose; gemChoose is kept as its opposite once a tab has been
// picked.
void FreeCoinGem::ChooseFreeGem() {
    coinChoose = false;
    gemChoose = true;
    setSprite(gemImage, freeGemSprite);
    setSprite(BgGem, GemActive);
    setSprite(coinImage, disFreeCoinSprite);
    setSprite(BgCoin, CoinDeactive);
    show(panelGemFree, true);
    show(panelCoinFree, false);
}

void FreeCoinGem::ChooseFreeCoin() {
    coinChoose = true;
    gemChoose = false;
    setSprite(gemImage, disFreeGemSprite);
    setSprite(BgGem, GemDeactive);
    setSprite(coinImage, freeCoinSprite);
    setSprite(BgCoin, CoinActive);
    show(panelGemFree, false);
    show(panelCoinFree, true);
}

void FreeCoinGem::watchVideoButton() {
    if (GameConstan::watchAds) return;
    AdsC::showRewardFor("free100coins");
}

// The tab open when the ad reports back decides the payment, not the one open when the video was
// requested: 100 with coins chosen, otherwise 1 gem.
void FreeCoinGem::RewardCallBack() {
    RewardPopUp::isGemVideo = true;
    RewardPopUp::isCoin = coinChoose;
    RewardPopUp::showReward(reWardPopUp.get(), coinChoose ? 100 : 1);
    GameConstan::watchAds = true;
    setVideoButtons(false);
}

void FreeCoinGem::TwitterButton() {
    openPage(kSocialPage);
    // Both tabs' buttons are disabled before the one-second wait, so a second press cannot queue
    // another reward.
    DisableButton(coinTwitterButton.get());
    DisableButton(gemTwitterButton.get());
    invoke("RewardTwitter", 1.0f);
}

// The amount follows the tab open when the second is over: 100 coins or 2 gems. Storing the key
// makes later showings grey both buttons.
void FreeCoinGem::RewardTwitter() {
    RewardPopUp::isCoin = coinChoose;
    RewardPopUp::showReward(reWardPopUp.get(), coinChoose ? 100 : 2);
    plat::SettingsStore::current().setInt(kSocialKey, 1);
}

void FreeCoinGem::FBLike() { openPage(kLikePage); }

void FreeCoinGem::ClosedPopup() {
    PopupScale::close(gameObject());
    playClosed();
}

// Hides just the message panel and its text; the popup itself stays open.
void FreeCoinGem::HidePopUp() {
    show(PopUpMS, false);
    if (eng::Text* t = ConTentMessage.get()) t->gameObject()->setActive(false);
    playClosed();
}

void FreeCoinGem::setVideoButtons(bool usable) {
    // Either button may be null here, as both helpers return at once for null.
    for (eng::Button* b : {watchVideoCoinButton.get(), watchVideoGemButon.get()}) {
        if (usable) EnableButton(b);
        else DisableButton(b);
    }
}

void FreeCoinGem::DisableButton(eng::Button* button) {
    if (!button) return;
    eng::GameObject* object = button->gameObject();
    // Only images on direct children are greyed; deeper ones and the button's own image keep their
    // colour.
    for (std::size_t i = 0; i < object->childCount(); ++i)
        if (auto* image = object->child(i)->getComponent<eng::Image>()) image->color = eng::Color(0.5f, 0.5f, 0.5f, 1);
    if (eng::GameObject* check = object->find("Checkmark")) {
        check->setActive(true);
        // This follows the greying loop because the checkmark may be one of the children just
        // greyed, and it has to end up white.
        if (auto* image = check->getComponent<eng::Image>()) image->color = eng::Color::white();
    }
    button->interactable = false;
}

void FreeCoinGem::EnableButton(eng::Button* button) {
    if (!button) return;
    eng::GameObject* object = button->gameObject();
    for (std::size_t i = 0; i < object->childCount(); ++i)
        if (auto* image = object->child(i)->getComponent<eng::Image>()) image->color = eng::Color::white();
    button->interactable = true;
}

bool FreeCoinGem::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<FreeCoinGem> table{{"ChooseFreeCoin", &FreeCoinGem::ChooseFreeCoin},
                                                     {"ChooseFreeGem", &FreeCoinGem::ChooseFreeGem},
                                                     {"watchVideoButton", &FreeCoinGem::watchVideoButton},
                                                     {"RewardCallBack", &FreeCoinGem::RewardCallBack},
                                                     {"TwitterButton", &FreeCoinGem::TwitterButton},
                                                     {"RewardTwitter", &FreeCoinGem::RewardTwitter},
                                                     {"FBLike", &FreeCoinGem::FBLike},
                                                     {"ClosedPopup", &FreeCoinGem::ClosedPopup},
                                                     {"HidePopUp", &FreeCoinGem::HidePopUp}};
    // The base class is asked only when the table has no such name.
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

// Each Ref member is passed on; the Sprite members are not Refs and are left out.
void FreeCoinGem::remapRefs(eng::RefRemap& r) {
    r(coinImage);
    r(gemImage);
    r(BgCoin);
    r(BgGem);
    r(panelCoinFree);
    r(panelGemFree);
    r(watchVideoCoinButton);
    r(watchVideoGemButon);
    r(coinTwitterButton);
    r(gemTwitterButton);
    r(reWardPopUp);
    r(TimeWatchAds);
    r(PopUpMS);
    r(ConTentMessage);
}
