// Modal popups in play: what lies behind a shown popup takes no clicks, and a closing popup ignores its buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ModalPopup.h"
#include "core/SoundManager.h"
#include "engine/CanvasGroup.h"
#include "platform/LinkOpener.h"
#include "platform/SettingsStore.h"
#include "scenes/SceneTable.h"
#include "support/Harness.h"

namespace {

// Clicks through the real main menu scene to check which taps get through while the settings popup
// is open, closing or gone. The constructor loads the scene and replaces the link opener's spawn
// step with a recorder, so a feedback click shows up as an entry in opened. Steps of 0.4 s let the
// popup finish opening or closing before the next check.
class ModalPopupTest : public test::Harness {
protected:
    ModalPopupTest() {
        plat::LinkOpener::setSpawnHook([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        scenes::registerScenes(engine());
        loadScene(1);
        frames(2);
    }
    // The hook captures this, so it must be removed before the fixture goes away.
    ~ModalPopupTest() override { plat::LinkOpener::setSpawnHook(nullptr); }

    bool shown(const char* path) const { return find(path) != nullptr; }
    void openSettings() {
        // A failed ASSERT here leaves this helper only; the calling test carries on.
        ASSERT_TRUE(tap("Canvas/btnSetting"));
        step(0.4);
        ASSERT_TRUE(shown("Canvas/SettingsPopup"));
    }

    std::vector<std::string> opened;
};

TEST_F(ModalPopupTest, TheSettingsPopupBlocksTheMenuBehindItUntilItCloses) {
    // A reset would change this value, which is how the blocked reset button is detected.
    plat::SettingsStore::current().setInt("Levels", 40);
    openSettings();
    struct Case {
        const char* behind;
        std::function<bool()> fired;
    };
    const Case cases[] = {
        {"Canvas/btnReview", [this] { return shown("Canvas/ReviewLink"); }},
        {"Canvas/Developer/btnResetGame", [] { return plat::SettingsStore::current().getInt("Levels") != 40; }},
        {"Canvas/btnPlay", [this] { return findAny("Canvas/Loading(Clone)") != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behind);
        // The result of the tap is ignored on purpose: what counts is whether the button's effect
        // happened.
        tap(c.behind);
        step(0.1);
        EXPECT_FALSE(c.fired()) << "a click behind the popup went through";
        EXPECT_TRUE(shown("Canvas/SettingsPopup"));
    }

    ASSERT_TRUE(tap("Canvas/SettingsPopup/btnClose"));
    step(0.4);
    EXPECT_FALSE(shown("Canvas/SettingsPopup"));
    tap("Canvas/btnReview");
    step(0.1);
    EXPECT_TRUE(shown("Canvas/ReviewLink")) << "once the popup is gone the menu takes clicks again";
}

TEST_F(ModalPopupTest, AClosingPopupIgnoresItsButtonsAndTakesThemAgainWhenShownAgain) {
    openSettings();
    ASSERT_TRUE(tap("Canvas/SettingsPopup/btnClose"));
    // No time passes between the two taps, so this one lands while the popup is still shrinking.
    tap("Canvas/SettingsPopup/btnFeedback");
    EXPECT_TRUE(opened.empty()) << "the feedback button worked while its popup shrank";
    step(0.4);
    openSettings();
    ASSERT_TRUE(tap("Canvas/SettingsPopup/btnFeedback"));
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
