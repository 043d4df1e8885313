// Harness set-up and tear-down: each test gets its own engine and its own save folder.
#include "support/Harness.h"

#include <cmath>
#include <string>

#include "engine/UiLayout.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"

namespace test {

// Gives each test an engine built on empty settings and a temporary save folder, and turns
// gestures into queued raw events followed by stepped frames, so that the engine handles them as
// it would a player's. A path is first resolved to a screen point by centreOf, then handed to the
// version that takes a position. Press, moveTo and release are the parts that tap, drag and dropOn
// are made of, and they rely on the pointer position that the input keeps between calls. Tear-down
// undoes the set-up in reverse order.
Harness::Harness() {
    // Every test saves into its own folder and starts with empty settings.
    plat::Paths::setPersistentDataPath(saveFolder_.path());
    plat::SettingsStore::resetCurrent();
    engine_ = std::make_unique<eng::Engine>(kSeed);
}

Harness::~Harness() {
    engine_.reset();  // its objects' last hooks may still write settings into the test folder
    plat::SettingsStore::resetCurrent();
    plat::Paths::setPersistentDataPath({});
}

// Rounds to the nearest frame, so a product such as 17.9999 still gives 18 frames instead of being
// cut to 17. Less than half a frame, such as 0.008 s (0.48), steps nothing.
void Harness::step(double seconds) { frames(static_cast<int>(std::lround(seconds * 60.0))); }

void Harness::frames(int n) {
    for (int i = 0; i < n; ++i) engine_->step(kFrame);
}

void Harness::addScene(int buildIndex, std::string name, eng::SceneManager::Builder build) {
    engine_->scenes().add(buildIndex, std::move(name), std::move(build));
}

void Harness::loadScene(int buildIndex) { engine_->loadSceneNow(buildIndex); }

eng::GameObject* Harness::find(std::string_view path) const { return engine_->find(path); }

eng::GameObject* Harness::findAny(std::string_view path) const {
    eng::Scene& scene = engine_->activeScene();
    std::size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (std::size_t i = 0; i < scene.rootCount(); ++i) {
        eng::GameObject* r = scene.root(i);
        // Several roots may share a name: when one lacks the rest of the path, the search goes on
        // with the next.
        if (r->name() != rootName) continue;
        if (slash == std::string_view::npos) return r;
        if (eng::GameObject* o = r->find(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

// --- pointer gestures -------------------------------------------------------

namespace {
constexpr int kMoveSteps = 5;
}

bool Harness::centreOf(std::string_view path, eng::Vec2& out) {
    eng::GameObject* o = find(path);
    if (!o) {
        // This marks the test failed without ending it, so callers still have to check the result;
        // `out` keeps its old value.
        ADD_FAILURE() << "no shown object at '" << path << "'";
        return false;
    }
    out = eng::UiLayout::screenCenter(o->transform());
    return true;
}

void Harness::press(eng::Vec2 at) {
    input().queuePointerDown(at);
    frames(1);
}

bool Harness::press(std::string_view path) {
    eng::Vec2 at;
    if (!centreOf(path, at)) return false;
    press(at);
    return true;
}

void Harness::moveTo(eng::Vec2 at) {
    // The start is read once, before any move is queued, so the steps stay even: from x 100 to 200
    // they are 120, 140, 160, 180 and 200.
    eng::Vec2 from = input().pointerPosition();
    for (int i = 1; i <= kMoveSteps; ++i) {
        input().queuePointerMove(from + (at - from) * (static_cast<float>(i) / kMoveSteps));
        frames(1);
    }
}

bool Harness::moveTo(std::string_view path) {
    eng::Vec2 at;
    if (!centreOf(path, at)) return false;
    moveTo(at);
    return true;
}

void Harness::release() {
    input().queuePointerUp(input().pointerPosition());
    frames(1);
}

void Harness::tap(eng::Vec2 at) {
    press(at);
    release();
}

bool Harness::tap(std::string_view path) {
    if (!press(path)) return false;
    release();
    return true;
}

void Harness::drag(eng::Vec2 from, eng::Vec2 to) {
    press(from);
    moveTo(to);
    release();
}

bool Harness::drag(std::string_view from, std::string_view to) {
    eng::Vec2 a, b;
    // Both ends are resolved before the press, so a missing target never leaves the pointer held
    // down. The target's place is the one it had before the drag began.
    if (!centreOf(from, a) || !centreOf(to, b)) return false;
    drag(a, b);
    return true;
}

bool Harness::dropOn(std::string_view path) {
    // On failure the pointer stays pressed where it was.
    if (!moveTo(path)) return false;
    release();
    return true;
}

void Harness::pressKey(eng::Key key) {
    input().queueKeyDown(key);
    frames(1);
}

}  // namespace test
