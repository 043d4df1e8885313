// The goal popup's icons, entrance, icon flights and exit.
#include "hud/GoalPopup.h"

#include <string>

#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "core/SoundManager.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/MethodTable.h"
#include "engine/Tween.h"
#include "hud/GoalIcons.h"
#include "hud/HudObjects.h"
#include "level/GoalType.h"
#include "level/TutorialState.h"
#include "platform/Log.h"

namespace {

using GS = GameSetting;

// What a goal type without a rule shows: no rule icon, no plus, the limit icon in the middle.
bool centred(int type) { return GoalType::rule(type) == GoalType::Rule::None; }

}  // namespace

// The "TutorialDay1" key is asked first and counts at any level, even one without a profile. The
// restaurant's own two keys count only at their own level: the day-2 key does nothing at
// firstLevel, and the day-1 key nothing at day2Level.
bool GoalPopup::tutorialDue(int level) {
    if (LevelTutorial::HasTutorial("TutorialDay1")) return true;
    const RestaurantProfile* p = RestaurantProfile::forLevel(level);
    if (!p) return false;
    return (level == p->firstLevel && LevelTutorial::HasTutorial(p->tutorialDay1)) ||
           (level == p->day2Level && LevelTutorial::HasTutorial(p->tutorialDay2));
}

void GoalPopup::onEnable() {
    // The answer is kept because start() must skip the entrance for the same reason. Hiding the
    // object does not end this method: the icons and texts below are still filled in.
    hiddenAtStart_ = tutorialDue(GS::Num_Levels);
    if (hiddenAtStart_) gameObject()->setActive(false);
    center = {-23.9f, 1.3f, 0};
    const int type = GS::isFinish;
    plat::Log::info("he thong nhiem vu goal popup so " + std::to_string(type));
    // A goal type without a limit leaves the scene's sprites, texts and positions untouched.
    if (GoalType::limit(type) == GoalType::Limit::None) return;

    hud::setSprite(imgConis, GoalIcons::counter(type));
    // Type 15 keeps the limit sprite of the scene, yet its number is still written below.
    if (type != 15) hud::setSprite(imgFinish, GoalIcons::limit(type));
    hud::setText(finish, GoalType::isTimeLimited(type) ? GS::TIME_LEVEL : GS::CUS_NUM);
    if (centred(type)) {
        hud::hide(imgIcon);
        hud::hide(imgPlus);
        // A local position, so center is measured from the icon's parent and not from the screen.
        if (imgFinish) imgFinish->transform().localPosition = center;
    } else {
        hud::setSprite(imgIcon, GoalIcons::rule(type));
        // Only the customer-limited coin goals with a rule show the rule icon here; the others keep the scene's.
        if (type == 5 || type == 9) hud::show(imgIcon);
    }
}

void GoalPopup::start() {
    // A popup hidden in onEnable() schedules no entrance, jingle or exit.
    if (hiddenAtStart_) return;
    hud::setText(levelText, "Level " + std::to_string(GS::Num_Levels));
    hud::setText(goldText, GS::STAR1);
    eng::GameObject* panel = gameObject();
    // Times from here: the slide ends at 1 s, the shakes start at 1.5 s, the jingle plays at 0.6 s
    // and the exit begins at 5 s. With three icons the last shake ends at 3 s and its flight at
    // 3.5 s, well before the exit.
    eng::Tween::moveLocal(panel, {0, 0, 0}, 1).setEase(eng::Ease::InBack).setOnComplete(this, [this] {
        invoke("startPOP", 0.5f);
    });
    eng::Tween::rotateZ(panel, 0, 1);
    invoke("SoundGoalPlay", 0.6f);
    invoke("MovePopup", 5);
}

void GoalPopup::SoundGoalPlay() {
    // A type outside 1 to 15 plays nothing.
    const int type = GS::isFinish;
    if (type >= 1 && type <= 4) SoundManager::PlaySound(gameObject(), kJingleFirstGoals);
    else if (type >= 5 && type <= 15) SoundManager::PlaySound(gameObject(), kJingleOtherGoals);
}

// Shakes the visible icons one after another; each shake's end starts that icon's flight. `time`
// is a count, not seconds: three icons get the delays 0, 0.5 and 1 s, so each shake starts as the
// one before it ends.
void GoalPopup::startPOP() {
    struct Shake {
        const eng::Ref<eng::Image>* icon;
        const char* done;
    };
    for (const Shake& s : {Shake{&imgConis, "coinAnim"}, Shake{&imgFinish, "finishAnim"}, Shake{&imgIcon, "iconAnim"}}) {
        eng::Image* icon = s.icon->get();
        // A missing or hidden icon does not advance the count, so it leaves no gap in the
        // sequence.
        if (!icon || !icon->gameObject()->activeSelf()) continue;
        // The flight is named by a string, which has to match an entry of the table in call().
        eng::Tween::shake(icon->gameObject(), 15, 0.5f).setDelay(time * 0.5f).setOnComplete(this, s.done);
        time += 1;
    }
    // Back to zero, or a second run would begin with the delays of the first added.
    time = 0;
}

void GoalPopup::coinAnim() { fly(imgConis, desCoin); }
void GoalPopup::finishAnim() { fly(imgFinish, desFinish); }
void GoalPopup::iconAnim() { fly(imgIcon, desIcon); }

// Two nested objects share the movement: the outer one carries the layer to the destination while
// the inner copy sways and shrinks. The icon itself stays where it is.
void GoalPopup::fly(const eng::Ref<eng::Image>& icon, const eng::Ref<eng::GameObject>& destination) {
    eng::Image* from = icon.get();
    eng::GameObject* to = destination.get();
    if (!from || !to) return;
    eng::Engine& engine = eng::Engine::get();
    eng::GameObject* source = from->gameObject();

    // On a layer of its own above the rest of the interface.
    eng::GameObject* parente = engine.createObject("parente", source->parent());
    // The layer is created under the icon's parent, so it has to be put at the icon's position
    // before the flight starts.
    parente->transform().setPosition(source->transform().position());
    parente->transform().localScale = eng::Vec3::one();
    parente->transform().size = source->transform().size;
    auto* layer = parente->addComponent<eng::Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = 1;

    eng::GameObject* clone = engine.createObject("clone", parente);
    clone->transform().size = source->transform().size;
    clone->transform().localScale = source->transform().localScale;
    auto* image = clone->addComponent<eng::Image>();
    image->sprite = from->sprite;
    // The copy must not catch taps while it passes over the interface.
    image->raycastTarget = false;

    const float x = clone->transform().position().x;
    // The two moves together last as long as the flight: 0.3 s to the left, then 0.2 s back, held
    // off by the 0.3 s delay.
    eng::Tween::moveX(clone, x - 0.2f, 0.3f);
    eng::Tween::moveX(clone, x, 0.2f).setDelay(0.3f).setEase(eng::Ease::InCubic);
    eng::Tween::scale(clone, {0.7f, 0.7f, 0.7f}, 0.5f);
    // The callback holds Refs and tests both, as either object may be gone by the landing.
    // Destroying the outer object takes the copy with it.
    eng::Tween::move(parente, to->transform().position(), 0.5f)
        .setOnComplete(this, [obj = eng::Ref<eng::GameObject>(parente), des = destination] {
            // onComplete: the destination pops, the copy goes.
            if (eng::GameObject* d = des.get()) {
                // The scale found at landing is where the pop ends: a destination at scale 1 jumps
                // to 1.3 and settles back to 1 in 0.5 s.
                const eng::Vec3 size = d->transform().localScale;
                eng::Tween::scale(d, size, 0.5f).setFrom(size * 1.3f);
            }
            if (eng::GameObject* o = obj.get()) eng::Engine::get().destroy(o);
        });
}

// The tilt takes 0.3 s and the slide starts as it ends, so the panel hides about 0.8 s after this
// call.
void GoalPopup::MovePopup() {
    eng::GameObject* panel = gameObject();
    eng::Tween::rotateZ(panel, 8, 0.3f);
    eng::Tween::moveLocal(panel, {1024, 768, 0}, 0.5f)
        .setDelay(0.3f)
        .setEase(eng::Ease::InBack)
        .setOnComplete([panel = eng::Ref<eng::GameObject>(panel)] {
            if (panel) panel->setActive(false);
            // The stored step is set again unchanged, which makes the tutorial show it now that
            // the popup is out of the way.
            if (LevelTutorial* t = TutorialState<1>::running()) t->SetStep(TutorialState<1>::CurrentStep);
        });
}

bool GoalPopup::call(std::string_view method, const eng::Arg& arg) {
    // The names used by invoke() and setOnComplete() in this class; a method renamed here must be
    // renamed there too.
    static const eng::MethodTable<GoalPopup> table{
        {"startPOP", &GoalPopup::startPOP},       {"SoundGoalPlay", &GoalPopup::SoundGoalPlay},
        {"MovePopup", &GoalPopup::MovePopup},     {"coinAnim", &GoalPopup::coinAnim},
        {"finishAnim", &GoalPopup::finishAnim},   {"iconAnim", &GoalPopup::iconAnim},
    };
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

// Lists every Ref field of the class; a new one belongs here too.
void GoalPopup::remapRefs(eng::RefRemap& r) {
    for (auto* t : {&levelText, &goldText, &finish}) r(*t);
    for (auto* i : {&imgConis, &imgFinish, &imgIcon, &imgPlus}) r(*i);
    for (auto* o : {&desCoin, &desFinish, &desIcon}) r(*o);
}
