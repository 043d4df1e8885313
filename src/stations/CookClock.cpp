// The cook clock's restart, its per-frame dial and sounds, and the drink and side-machine endings.
#include "stations/CookClock.h"

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/SettingSoundMusic.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "level/GameManage.h"
#include "stations/StationKit.h"

using GS = GameSetting;

// Runs one cook phase at a time. onEnable zeroes the elapsed time and the dial, update advances
// both while the game is playing, and the derived class's expire decides what the end of the phase
// does, with burnLook, fillDrink and fillSides as ready-made endings. The phase length _timeNum is
// not touched by a restart, so whoever starts the clock has to write it before the next update.
GameManage* CookClock::Manage() { return StationKit::manage(_manage); }

void CookClock::setClockTime(eng::GameObject* clock, float seconds) {
    if (auto* c = clock ? clock->getComponent<CookClock>() : nullptr) c->_timeNum = seconds;
}

float CookClock::fill() const {
    const eng::Image* full = imgClockFull.get();
    return full ? full->fillAmount() : 0;
}

void CookClock::remapRefs(eng::RefRemap& r) {
    r(_sodaEffect);
    r(imgClock);
    r(imgClockEmpty);
    r(imgClockFull);
    r(img);
    r(fastCook);
    r(audio);
}

void CookClock::setFaces(const Faces& faces) {
    StationKit::setSprite(imgClock.get(), faces.face);
    StationKit::setSprite(imgClockEmpty.get(), faces.empty);
    StationKit::setSprite(imgClockFull.get(), faces.full);
}

void CookClock::onEnable() {
    _timeCook = 0;
    isDone = false;
    if (eng::Image* full = imgClockFull.get()) full->setFillAmount(0);
    if (GameConstan::fastCooking)
        setFaces(kFastFaces);
    else
        setFaces(kCookingFaces);
    // The clip is chosen anew at each activation because playDone leaves the done clip, unlooped,
    // on the same audio source.
    if (eng::AudioSource* a = audio.get()) {
        a->setClip(sound_cooking);
        // Drink clocks sit in a glass named "Coke": their pouring sound plays once.
        const eng::GameObject* parent = gameObject()->parent();
        a->setLoop(!(parent && parent->name() == "Coke"));
        a->setVolume(SettingSoundMusic::volumSound);
        a->play();
    }
}

void CookClock::playDone() {
    eng::AudioSource* a = audio.get();
    if (!a) return;
    a->setClip(sound_done);
    a->setLoop(false);
    a->setVolume(SettingSoundMusic::volumSound);
    a->play();
}

void CookClock::update() {
    eng::AudioSource* a = audio.get();
    // Outside play no time is added, so food neither cooks nor burns during a pause.
    if (GS::_gameState != GameState::isPlaying) {
        if (a) a->pause();
        return;
    }
    if (a) a->unPause();

    const float dt = eng::Engine::get().time().deltaTime;
    _timeCook += dt;
    // Progress is read back from the dial, and each frame adds its share: in a 4-second phase a
    // 0.5-second frame adds 0.125. Without a full-dial image fill() stays 0, so the done sound
    // never starts, yet the phase still ends through _timeCook.
    const float before = fill();
    // A phase of no length is full at once.
    const float now = _timeNum > 0 ? before + dt / _timeNum : 1;
    if (eng::Image* full = imgClockFull.get()) full->setFillAmount(now);
    // The done sound starts when the dial fills, once per filling, not on every frame it stays full.
    if (fill() >= 1 && before < 1) playDone();

    // _timeCook is not reset here: an expire that keeps the clock running for another phase has to
    // zero it or lengthen _timeNum, or it is called again on the next frame.
    if (_timeCook >= _timeNum && !isDone) expire();
}

void CookClock::burnLook() {
    if (GameConstan::notFire) {
        hide();
        return;
    }
    setFaces(kBurnFaces);
    // An empty dial also lets the done sound play again when the burn window fills.
    if (eng::Image* full = imgClockFull.get()) full->setFillAmount(0);
}

void CookClock::fillDrink(int code, const std::optional<std::string>& picture) {
    if (int* idFood = servingCode(gameObject())) *idFood = code;
    _timeCook = 0;
    hide();
    SoundManager::instance()->Sound_dinkDone();
    if (picture) StationKit::setSprite(img.get(), *picture);
    isDone = true;
}

void CookClock::fillSides(eng::GameObject* machine, int machineLevel, int sideCode, const std::string& machinePicture) {
    _timeCook = 0;
    hide();
    SoundManager::instance()->Sound_dinkDone();
    if (eng::GameObject* smoke = machine ? machine->find("Machine/cookingSmoke") : nullptr) smoke->setActive(false);
    if (GameManage* m = Manage()) {
        // The smaller count keeps the index inside Fried: 3 slots by level but 2 objects fill only
        // 2.
        const int slots = std::min(StationKit::machineSlots(machineLevel), static_cast<int>(m->Fried.size()));
        for (int i = 0; i < slots; ++i) {
            const std::string key = StationKit::key("Fried", i);
            if (!m->List_Fried.is(key, 0)) continue;
            if (!machinePicture.empty()) StationKit::setSprite(img.get(), machinePicture);
            m->List_Fried.set(key, 1);
            eng::GameObject* side = m->Fried[static_cast<std::size_t>(i)].get();
            if (!side) continue;
            side->setActive(true);
            if (auto* picture = side->getComponent<eng::Image>()) picture->setEnabled(true);
            if (int* idFood = servingCode(side)) *idFood = sideCode;
        }
        // Idle again, which DragButton::potatoPressed requires before it starts another run.
        m->StateMachine.set("Machine", 0);
    }
    isDone = true;
    if (eng::AudioSource* a = audio.get()) a->pause();
}
