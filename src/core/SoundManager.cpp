// The sound-effect player: publishing, the duplicate check, the named effects and the ad hoc players.
#include "core/SoundManager.h"

#include "core/SettingSoundMusic.h"
#include "core/SettingsStoreX.h"
#include "engine/Engine.h"
#include "engine/MethodTable.h"

// Returns the published player while its handle is live. Otherwise it searches, then instantiates,
// then builds a bare player, and publishes the result so that later calls stop at the first line.
SoundManager* SoundManager::instance() {
    if (SoundManager* s = _instance.get()) return s;
    eng::Engine& engine = eng::Engine::get();
    SoundManager* player = nullptr;
    // A duplicate has already asked for its own destruction but may still turn up in the search,
    // so the flag set in awake() keeps it from being published.
    for (SoundManager* s : engine.findObjectsOfType<SoundManager>())
        if (!s->duplicate_) {
            player = s;
            break;
        }
    if (!player) {
        eng::GameObject* made = engine.resources().instantiate("Prefab/SoundManager");
        player = made ? made->getComponent<SoundManager>() : nullptr;
        if (!player) {
            // Without its template the player is silent, but every caller still gets one.
            if (made) engine.destroy(made);
            // The source is added before the player so that awake(), which looks for one on the
            // same object, can find it. The clips stay unset.
            eng::GameObject* bare = engine.createObject("SoundManager");
            bare->addComponent<eng::AudioSource>();
            player = bare->addComponent<SoundManager>();
        }
    }
    // awake() publishes too. Setting the same player again does no harm, because awake() treats
    // only a different published player as a rival.
    _instance = player;
    engine.dontDestroyOnLoad(player->gameObject());
    return player;
}

// The first player to wake wins. A later one marks itself before asking to be destroyed, since
// start() and instance() may still meet it, and returns without touching the published handle.
void SoundManager::awake() {
    if (SoundManager* other = _instance.get(); other && other != this) {
        duplicate_ = true;
        eng::Engine::get().destroy(gameObject());
        return;
    }
    _instance = this;
    // A source already assigned is kept; the lookup only fills an empty reference.
    if (!audio) audio = gameObject()->getComponent<eng::AudioSource>();
    eng::Engine::get().dontDestroyOnLoad(gameObject());
}

void SoundManager::start() {
    // A duplicate must not load the volumes: that would replace what the sliders have set during
    // this run with the stored values.
    if (duplicate_) return;
    loadVolumes();
}

void SoundManager::loadVolumes() {
    // An absent key reads as 1, full volume, so both levels leave their initial 0 here even with
    // empty settings.
    SettingSoundMusic::volumSound = SettingsStoreX::GetFloat("volumSound", 1.0f);
    SettingSoundMusic::volumMusic = SettingsStoreX::GetFloat("volumMusic", 1.0f);
}

// Clip, loop and volume are all set again before each play because the effects share the source. A
// moved slider therefore counts from the next effect on, and without a source the call does
// nothing.
void SoundManager::playOn(const eng::Ref<eng::AudioSource>& on, const eng::AudioClipPtr& clip) {
    eng::AudioSource* source = on.get();
    if (!source) return;
    source->setClip(clip);
    source->setLoop(false);
    source->setVolume(SettingSoundMusic::volumSound);
    source->play();
}

void SoundManager::SoundRecycleBin() { startSequence(recycleBin()); }

eng::Sequence SoundManager::recycleBin() {
    co_await eng::waitSeconds(0.8);
    // Source and volume are read after the wait, so a slider moved during the 0.8 s still counts.
    playKitchenEffect(sound_RecycleBin);
}

// Each call adds its own source, so these sounds overlap instead of cutting each other off. The
// volume is taken once, when the sound starts.
void SoundManager::addSource(eng::GameObject* g, std::string_view s, bool loop) {
    if (!g) return;
    auto* source = g->addComponent<eng::AudioSource>();
    source->setClip(eng::Engine::get().resources().clip(s));
    source->setLoop(loop);
    source->setVolume(SettingSoundMusic::volumSound);
    source->play();
}

void SoundManager::PlaySound(eng::GameObject* g, std::string_view s) { addSource(g, s, false); }

void SoundManager::PlayLoopSound(eng::GameObject* g, std::string_view s) { addSource(g, s, true); }

bool SoundManager::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<SoundManager> table{
        {"SoundButtonClick", &SoundManager::SoundButtonClick},
        {"SoundButtonClosed", &SoundManager::SoundButtonClosed},
        {"SoundFoodClick", &SoundManager::SoundFoodClick},
        {"Sound_cash", &SoundManager::Sound_cash},
        {"Sound_dinkDone", &SoundManager::Sound_dinkDone},
        {"Sound_Cheese", &SoundManager::Sound_Cheese},
        {"Sound_Meat", &SoundManager::Sound_Meat},
        {"Sound_Salad", &SoundManager::Sound_Salad},
        {"Sound_Tomato", &SoundManager::Sound_Tomato},
        {"Sound_TapFood", &SoundManager::Sound_TapFood},
        {"Sound_BuyIAP", &SoundManager::Sound_BuyIAP},
        {"Sound_BuyTime", &SoundManager::Sound_BuyTime},
        {"Sound_ClickCoin", &SoundManager::Sound_ClickCoin},
        {"Sound_Dish", &SoundManager::Sound_Dish},
        {"Sound_CircleTutorial", &SoundManager::Sound_CircleTutorial},
        {"Sound_ButtonPlay", &SoundManager::Sound_ButtonPlay},
        {"Sound_CollectGem", &SoundManager::Sound_CollectGem},
        {"SoundRecycleBin", &SoundManager::SoundRecycleBin},
    };
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
