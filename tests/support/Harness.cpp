// Harness set-up and tear-down: each test gets its own engine and its own save folder.
#include "support/Harness.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/Paths.h"
#include "platform/SettingsStore.h"

namespace test {

Harness::Harness() {
    std::string pattern = (std::filesystem::temp_directory_path() / "skilloro-test-XXXXXX").string();
    if (char* dir = mkdtemp(pattern.data())) saveDir_ = dir;
    // Every test saves into its own folder and starts with empty settings.
    plat::Paths::setPersistentDataPath(saveDir_);
    plat::SettingsStore::resetCurrent();
    engine_ = std::make_unique<eng::Engine>(kSeed);
}

Harness::~Harness() {
    engine_.reset();  // its objects' last hooks may still write settings into the test folder
    plat::SettingsStore::resetCurrent();
    plat::Paths::setPersistentDataPath({});
    std::error_code ec;
    if (!saveDir_.empty()) std::filesystem::remove_all(saveDir_, ec);
}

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
        if (r->name() != rootName) continue;
        if (slash == std::string_view::npos) return r;
        if (eng::GameObject* o = r->find(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

}  // namespace test
