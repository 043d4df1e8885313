// The upgrade screen fixture.
#include "UpgradeFixture.h"

#include <filesystem>

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "engine/Text.h"
#include "scenes/SceneTable.h"
#include "upgrades/TutorialUpgrade.h"
#include "upgrades/UpgradeProducts.h"

namespace test {

namespace {

// These fields are static and survive a test, so the fixture resets them both before and after
// each one.
void resetUpgradeFields() {
    for (int r = 1; r <= 7; ++r)
        for (const UpgradeProduct& p : UpgradeProducts::of(r)) {
            // A product may lack any of the three fields, and then its pointer is null.
            if (p.level) *p.level = 1;
            if (p.timeWhole) *p.timeWhole = 7;
            if (p.timeReal) *p.timeReal = 7;
        }
    TutorialUpgrade::isTutorial = false;
    TutorialUpgrade::currentStep = 0;
}

// Scene numbers indexed by restaurant - 1: restaurant 3 reads index 2 and gets scene 7.
constexpr int kUpgradeScene[] = {4, 5, 7, 9, 13, 15, 17};

}  // namespace

UpgradeFixture::UpgradeFixture() {
    // This overload of copy_file throws if the source is missing or the target exists, so a
    // fixture without its database fails at once.
    std::filesystem::copy_file(std::filesystem::path(GAME_SOURCE_DIR) / "content" / "Skilloro5.db",
                               contentDir() / "Skilloro5.db");
    scenes::registerScenes(engine());
    resetUpgradeFields();
}

UpgradeFixture::~UpgradeFixture() { resetUpgradeFields(); }

// The restaurant must be 1 to 7, as it indexes the table unchecked. The level is set before
// loading so that the screen's first frame already sees it.
void UpgradeFixture::openScreen(int restaurant, int level) {
    GameSetting::Num_Levels = level;
    loadScene(kUpgradeScene[restaurant - 1]);
    frames(1);
}

// Gives nullptr both when the object is missing and when it has no tile component.
UpgradeTile* UpgradeFixture::tile(std::string_view product) {
    eng::GameObject* o = findAny("Canvas/Board/" + std::string(product));
    return o ? o->getComponent<UpgradeTile>() : nullptr;
}

UpgradePopup* UpgradeFixture::popup() {
    eng::GameObject* o = findAny("Canvas/PopupInfo");
    return o ? o->getComponent<UpgradePopup>() : nullptr;
}

bool UpgradeFixture::shown(std::string_view path) const {
    const eng::GameObject* o = findAny(path);
    return o && o->activeInHierarchy();
}

std::string UpgradeFixture::text(std::string_view path) const {
    const eng::GameObject* o = findAny(path);
    const auto* t = o ? o->getComponent<eng::Text>() : nullptr;
    // The marker keeps a wrong path or a missing component distinguishable from a text that is
    // really empty.
    return t ? t->text : "<none>";
}

// Returns whether the tap succeeded, not whether the popup opened: a tile at its last rank can
// give true with no popup.
bool UpgradeFixture::pressTile(std::string_view product) {
    const bool ok = tap("Canvas/Board/" + std::string(product));
    step(0.2);
    return ok;
}

// Writes the stored balances directly. Tests call it before openScreen(), so the screen starts
// with them.
void UpgradeFixture::setWallet(int coins, int gems) {
    store().setInt("PlayerCoins", coins);
    store().setInt("PlayerGems1", gems);
}

}  // namespace test
