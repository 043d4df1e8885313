// The settings popup: its tweens on real time, its sounds, the feedback e-mail and the social button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/BackgroudMusic.h"
#include "core/SettingControler.h"
#include "core/SoundFixture.h"
#include "core/SoundManager.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "platform/LinkOpener.h"
#include "platform/SettingsStore.h"
#include "scenes/SettingsPopupTemplate.h"

namespace {

using Strings = std::vector<std::string>;

// Drives the settings popup, built from its template on a canvas, through taps, direct calls on
// its controller and stepped time. The constructor loads a one-scene menu, makes the sound player
// and runs a frame; tests that need the popup open then activate it and step past its opening
// tween. Links the game would open go to a spawn hook, which collects them in opened. The last
// tests read the popup's tree itself: caption contrast, slider handles and the music button's
// look.
class SettingControlerTest : public test::SoundFixture {
protected:
    SettingControlerTest() {
        // Only the last argument, the link itself, is kept, so the expectations do not depend on
        // which program would be started.
        plat::LinkOpener::setSpawnHook([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        addScene(1, "MainMenu", [](eng::Scene& s) {
            eng::GameObject* canvas = s.createRoot("Canvas");
            canvas->addComponent<eng::Canvas>();
            canvas->addChild(scenes::makeSettingsPopupTemplate());
        });
        loadScene(1);
        // The fixture starts both volumes at 0 and the player's first run reads the real ones.
        // Without the player and the frame after it, the sounds expected on opening would play
        // silently.
        SoundManager::instance();
        frames(1);
        popup = findAny("Canvas/SettingsPopup");
        settings = popup->getComponent<SettingControler>();
    }
    // The hook captures this, so it must be cleared before the fixture goes; a link opened later
    // would otherwise write into a destroyed list.
    ~SettingControlerTest() override { plat::LinkOpener::setSpawnHook(nullptr); }

    float scale() const { return popup->transform().localScale.x; }

    Strings opened;
    eng::GameObject* popup = nullptr;
    SettingControler* settings = nullptr;
};

TEST_F(SettingControlerTest, OpensAndClosesWithItsTweensWhileTheGameIsPaused) {
    // Game time stands still for the whole test, so the scale can only move if the tweens use real
    // time.
    time().timeScale = 0;
    popup->setActive(true);
    EXPECT_EQ(heardAfterFrame(), Strings{"Music/sound_button_click"});
    step(0.1);
    EXPECT_GT(scale(), 0.5f) << "it grows on real time";
    EXPECT_NE(scale(), 1.0f);
    // 0.1 s and 0.15 s add up to 0.25 s, by which time the opening must have settled on exactly 1.
    step(0.15);
    EXPECT_FLOAT_EQ(scale(), 1.0f);

    ASSERT_TRUE(tap("Canvas/SettingsPopup/btnClose"));
    // The opening click is a 2 s clip and would still be playing here, so hearing the closing
    // sound alone shows that it was cut off.
    EXPECT_EQ(speaker().audible(), Strings{"Music/sound_button_closed"});
    EXPECT_TRUE(popup->activeSelf()) << "it hides only when the shrink ends";
    step(0.25);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FLOAT_EQ(scale(), 0.0f);

    // Opening again grows it from the 0 it was left at.
    popup->setActive(true);
    // One frame is far too short for the whole tween: a scale still under 0.5 means the popup did
    // not start from full size.
    frames(1);
    EXPECT_LT(scale(), 0.5f);
}

TEST_F(SettingControlerTest, FeedbackOpensANewEMailWithSpacesAsPercentTwenty) {
    settings->feedbackAddress = "feedback@example.com";
    popup->setActive(true);
    step(0.3);
    ASSERT_TRUE(tap("Canvas/SettingsPopup/btnFeedback"));
    // Only the subject and body are escaped: the address keeps its @, while each space becomes %20
    // and the final exclamation mark becomes %21.
    EXPECT_EQ(opened, Strings{"mailto:feedback@example.com?subject=Skilloro%20GP&body=Please%20tell%20us%20how%20we%20"
                              "can%20improve%20the%20game%21"});
}

TEST_F(SettingControlerTest, MyEscapeUrlNeverSendsASpaceAsPlus) {
    struct Case {
        const char* in;
        const char* out;
    };
    // In "a b+c" the space gives %20 and the plus gives %2B, so the two stay distinct. The
    // accented letter is two UTF-8 bytes and each is escaped by itself in upper-case hex, while
    // the four marks of the last row pass unchanged.
    const Case cases[] = {
        {"a b+c", "a%20b%2Bc"},
        {"Skilloro GP", "Skilloro%20GP"},
        {"", ""},
        {"  ", "%20%20"},
        {"a&b=c?d", "a%26b%3Dc%3Fd"},
        {"caf\xc3\xa9", "caf%C3%A9"},
        {"-._~", "-._~"},
    };
    for (const Case& c : cases) EXPECT_EQ(SettingControler::MyEscapeURL(c.in), c.out) << c.in;
}

TEST_F(SettingControlerTest, SocialButtonShowsOnlyForALoggedInPlayer) {
    plat::Log::startCapture();
    settings->updateGraphicsButtonFacebook();
    eng::GameObject* button = findAny("Canvas/SettingsPopup/btnFacebook");
    // activeSelf is the button's own flag, which suits this test because it never opens the popup.
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(plat::Log::contains("run until here????False"));
    EXPECT_TRUE(plat::Log::contains("Not Login FB yet"));

    plat::SettingsStore::current().setInt("isLoginFB", 0);  // presence is what counts
    settings->updateGraphicsButtonFacebook();
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(button->getComponent<eng::Image>()->sprite.path, "MapScreen/fb-button-logout");
    EXPECT_TRUE(plat::Log::contains("run until here????True"));
    plat::Log::stopCapture();
}

TEST_F(SettingControlerTest, ComingSoonPanelShowsAndHides) {
    popup->setActive(true);
    // Longer than the 0.25 s the opening needs, so the button has its full size when it is tapped.
    step(0.3);
    eng::GameObject* soon = findAny("Canvas/SettingsPopup/commingSoon");
    ASSERT_TRUE(tap("Canvas/SettingsPopup/btnMore"));
    EXPECT_TRUE(soon->activeSelf());
    ASSERT_TRUE(tap("Canvas/SettingsPopup/commingSoon"));
    EXPECT_FALSE(soon->activeSelf());

    // Only the controller's reference is dropped. Nothing is expected after the two calls: the
    // test passes if both get through without a panel.
    settings->commingSoon.reset();  // a popup without the panel
    settings->showComingSoon();
    settings->hideComingSoon();
}

// WCAG's contrast ratio of two colours, from 1 to 21.
float contrast(eng::Color a, eng::Color b) {
    // Turns a gamma-coded channel into linear light, since the weights below only make sense on
    // linear values; near black the curve is a straight line.
    auto channel = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    auto luminance = [&](eng::Color c) {
        return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
    };
    float x = luminance(a), y = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. White on
    // black gives 1.05 / 0.05 = 21, equal colours give 1, and the 0.05 keeps the divisor above
    // zero.
    return (std::max(x, y) + 0.05f) / (std::min(x, y) + 0.05f);
}

// Every caption reads well on what it is drawn over: the nearest picture under it.
TEST_F(SettingControlerTest, EveryCaptionIsReadableOnItsBackground) {
    // The background is passed by value, so a picture's colour reaches its own descendants but
    // never its siblings.
    std::function<void(eng::GameObject*, eng::Color)> walk = [&](eng::GameObject* o, eng::Color under) {
        // The picture is looked at before the text, so a caption on the same object is measured
        // against it. Pictures with an alpha of 0.5 or less are passed over, and the colour from
        // further up still counts.
        if (auto* image = o->getComponent<eng::Image>(); image && image->color.a > 0.5f) under = image->color;
        if (auto* text = o->getComponent<eng::Text>(); text && !text->text.empty()) {
            EXPECT_GE(contrast(text->color, under), 4.5f) << "\"" << text->text << "\" on " << o->parent()->name();
        }
        for (std::size_t i = 0; i < o->childCount(); ++i) walk(o->child(i), under);
    };
    // Captions with no picture above them are measured against white.
    walk(popup, eng::Color::white());
}

TEST_F(SettingControlerTest, TheSlidersShowAHandleAtTheirValueAndTheMusicSwitchItsState) {
    popup->setActive(true);
    step(0.3);
    for (const char* holder : {"SliderSound", "SliderMusic"}) {
        SCOPED_TRACE(holder);
        eng::GameObject* track = findAny(std::string("Canvas/SettingsPopup/") + holder + "/Slider");
        eng::GameObject* knob = findAny(std::string("Canvas/SettingsPopup/") + holder + "/Slider/Handle");
        ASSERT_NE(knob, nullptr);
        const float width = track->transform().rectSize().x;
        for (float value : {0.0f, 0.25f, 1.0f}) {
            track->getComponent<eng::Slider>()->setValue(value);
            frames(1);
            // The handle is placed from the middle of the track: value 0 sits at minus half the
            // width, 0.25 at minus a quarter and 1 at plus half.
            EXPECT_NEAR(knob->transform().localPosition.x, (value - 0.5f) * width, 0.01f) << value;
        }
    }

    eng::GameObject* music = findAny("Canvas/SettingsPopup/btnMusic");
    auto caption = [&] { return music->find("Text")->getComponent<eng::Text>()->text; };
    // The switch is static and outlives the test, so its former value is put back at the end. The
    // checks in between are EXPECTs, which do not leave the test early.
    const bool was = BackgroudMusic::isEnableSound;
    BackgroudMusic::isEnableSound = true;
    frames(1);
    EXPECT_EQ(caption(), "Music: On");
    // A copy of the colour while the music is on, needed because the button's image is repainted
    // in place.
    const eng::Color onFace = music->getComponent<eng::Image>()->color;
    BackgroudMusic::isEnableSound = false;
    frames(1);
    EXPECT_EQ(caption(), "Music: Off");
    EXPECT_NE(music->getComponent<eng::Image>()->color, onFace);
    BackgroudMusic::isEnableSound = was;
}

}  // namespace
