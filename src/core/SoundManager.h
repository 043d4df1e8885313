// The one sound-effect player: kept across scene loads, every named effect on one shared source.
#pragma once

#include <string_view>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "engine/Sequence.h"

class SoundManager : public eng::Behaviour<SoundManager> {
public:
    // The published player.
    static inline eng::Ref<SoundManager> _instance;
    // The published player; else one found in the loaded scenes; else one made from "Prefab/SoundManager".
    // Whichever it is is kept across scene loads.
    static SoundManager* instance();

    // Every named effect plays on one of two sources, so a new one cuts off the one before on its source: the
    // kitchen's effects on `kitchen`, which goes through the mixer group the won screen mutes, the others
    // (buttons, rewards, the tutorial ring) on `audio`. Without `kitchen` the kitchen's effects use `audio`.
    eng::Ref<eng::AudioSource> audio;
    eng::Ref<eng::AudioSource> kitchen;

    eng::AudioClipPtr sound_tap_food;
    eng::AudioClipPtr sound_button_click;
    eng::AudioClipPtr sound_button_closed;
    eng::AudioClipPtr sound_cash;
    eng::AudioClipPtr sound_doneDrink;
    eng::AudioClipPtr sound_RecycleBin;
    eng::AudioClipPtr sound_meat;
    eng::AudioClipPtr sound_cheese;
    eng::AudioClipPtr sound_salad;
    eng::AudioClipPtr sound_tomato;
    eng::AudioClipPtr sound_materialOther;
    eng::AudioClipPtr sound_iap;
    eng::AudioClipPtr sound_buyTime;
    eng::AudioClipPtr sound_clickCoin;
    eng::AudioClipPtr sound_dish;
    eng::AudioClipPtr sound_circleTutorial;
    eng::AudioClipPtr sound_button_play;
    eng::AudioClipPtr soundCollectGem;

    void SoundButtonClick() { playEffect(sound_button_click); }
    void SoundButtonClosed() { playEffect(sound_button_closed); }
    void SoundFoodClick() { playKitchenEffect(sound_tap_food); }
    void Sound_cash() { playKitchenEffect(sound_cash); }
    void Sound_dinkDone() { playKitchenEffect(sound_doneDrink); }
    void Sound_Cheese() { playKitchenEffect(sound_cheese); }
    void Sound_Meat() { playKitchenEffect(sound_meat); }
    void Sound_Salad() { playKitchenEffect(sound_salad); }
    void Sound_Tomato() { playKitchenEffect(sound_tomato); }
    void Sound_TapFood() { playKitchenEffect(sound_materialOther); }
    void Sound_BuyIAP() { playEffect(sound_iap); }
    void Sound_BuyTime() { playKitchenEffect(sound_buyTime); }
    void Sound_ClickCoin() { playKitchenEffect(sound_clickCoin); }
    void Sound_Dish() { playKitchenEffect(sound_dish); }
    void Sound_CircleTutorial() { playEffect(sound_circleTutorial); }
    void Sound_ButtonPlay() { playEffect(sound_button_play); }
    void Sound_CollectGem() { playEffect(soundCollectGem); }
    // The bin effect 0.8 s of game time after the call; the wait belongs to the kept player, so it outlives
    // the scene that asked for it.
    void SoundRecycleBin();

    // Reads both volumes from the settings, as the player's first run does.
    static void loadVolumes();

    // Add a new source to `g` with the clip at resource path `s` at the effect volume and play it, once or
    // looping. The source stays on `g` and ends with it.
    static void PlaySound(eng::GameObject* g, std::string_view s);
    static void PlayLoopSound(eng::GameObject* g, std::string_view s);

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override {
        r(audio);
        r(kitchen);
    }

protected:
    void awake() override;
    void start() override;

private:
    void playEffect(const eng::AudioClipPtr& clip) { playOn(audio, clip); }
    void playKitchenEffect(const eng::AudioClipPtr& clip) { playOn(kitchen ? kitchen : audio, clip); }
    static void playOn(const eng::Ref<eng::AudioSource>& source, const eng::AudioClipPtr& clip);
    eng::Sequence recycleBin();
    static void addSource(eng::GameObject* g, std::string_view s, bool loop);

    bool duplicate_ = false;  // woke while another player was published; its object is on its way out
};
