// What every kitchen's cook clock shares: restart on activation, the dial, the sounds, drinks and side machines.
#pragma once

#include <optional>
#include <string>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

class GameManage;

// Each restaurant's clock class derives from it and says what a phase end does for its food.
class CookClock : public eng::Component {
public:
    eng::Ref<eng::Image> _sodaEffect;  // not used
    bool isDone = false;               // finished for good: drink filled, side made or food burnt
    float _timeCook = 0;               // seconds spent in the current phase
    float _timeNum = 0;                // length of the current phase; written by whoever starts the clock
    eng::Ref<eng::Image> imgClock, imgClockEmpty, imgClockFull;  // face, empty dial, full dial (its fill)
    eng::Ref<eng::Image> img;          // the food, glass or machine picture the clock changes
    eng::Ref<eng::GameObject> fastCook;  // badge hidden at a pan's phase end under the half-cooking-time boost
    eng::Ref<eng::AudioSource> audio;
    eng::AudioClipPtr sound_done, sound_cooking;
    bool isSound_done = false;  // not used
    eng::Ref<GameManage> _manage;

    // The clock's sprites by stage: the face, the empty dial and the dial that fills.
    struct Faces {
        const char* face;
        const char* empty;
        const char* full;
    };
    static constexpr Faces kCookingFaces{"clock1", "clock1_empty", "clock1_full"};
    static constexpr Faces kFastFaces{"clock3", "clock3-empty", "clock3-full"};  // under the half-time boost
    static constexpr Faces kBurnFaces{"clock2", "clock2_empty", "clock2_full"};  // the burn window

    GameManage* Manage();
    float fill() const;
    // The cook time of the clock on `clock`, when it has one.
    static void setClockTime(eng::GameObject* clock, float seconds);

    void remapRefs(eng::RefRemap& r) override;

protected:
    CookClock() = default;
    CookClock(const CookClock&) = default;

    // Activation restarts the clock: no time spent, an empty dial, the cooking faces and the cooking sound.
    void onEnable() override;
    void update() override;
    // The phase has ended (time spent reached the phase length, the clock not done).
    virtual void expire() = 0;

    // The burn window's faces and an empty dial, or, under the never-burn boost, the clock hidden for good.
    void burnLook();
    // A drink is full: `code` into the glass, the clock hidden, the done effect, the full-drink picture.
    void fillDrink(int code, const std::optional<std::string>& picture);
    // A side machine's run is done: its smoke "Machine/cookingSmoke" below `machine` hidden, the side slots of
    // its level filled with `sideCode` where empty (each fill showing `machinePicture` on the clock's picture,
    // unless it is empty), the machine idle.
    void fillSides(eng::GameObject* machine, int machineLevel, int sideCode, const std::string& machinePicture);
    void hide() { gameObject()->setActive(false); }

    // The food code field of the restaurant's serving handler on `on` or its nearest ancestor; nullptr
    // without one.
    virtual int* servingCode(eng::GameObject* on) const = 0;

private:
    void setFaces(const Faces& faces);
    void playDone();
};
