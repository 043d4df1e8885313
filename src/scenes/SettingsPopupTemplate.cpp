// The settings popup's tree and its button and slider bindings.
#include "scenes/SettingsPopupTemplate.h"

#include <string>

#include "core/BackgroudMusic.h"
#include "core/SettingControler.h"
#include "core/SettingSoundMusic.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "scenes/SliderHandle.h"
#include "scenes/SwitchLook.h"
#include "scenes/Ui.h"

namespace scenes {

namespace {

// Builds the settings popup as a hidden tree of coloured boxes and texts. The small helpers make a
// box, a caption, a button and a volume slider, and the template function combines them and binds
// their events. Most clicks go to the SettingControler on the root by method name, slider changes
// go to a SettingSoundMusic on each track, and the music switch calls the BackgroudMusic instance
// directly.
eng::GameObject* box(eng::GameObject* parent, const char* name, eng::Vec2 size, eng::Vec3 at, eng::Color color) {
    eng::GameObject* o = parent->createChild(name);
    o->transform().size = size;
    o->transform().localPosition = at;
    o->addComponent<eng::Image>()->color = color;
    return o;
}

// Dark ink on the cream panel and the orange buttons, white on the dark panels.
constexpr eng::Color kPanel{0.99f, 0.93f, 0.80f, 1};
constexpr eng::Color kButton{0.93f, 0.55f, 0.16f, 1};
constexpr eng::Color kButtonOff{0.62f, 0.58f, 0.54f, 1};

// Stretches the caption over its parent and takes it out of raycasts, so a click on the words
// reaches the button beneath. The child's name "Text" matters: the music switch finds its caption
// by it.
eng::Text* label(eng::GameObject* parent, const std::string& caption, int fontSize, eng::Color color = ui::kInk) {
    eng::GameObject* o = parent->createChild("Text");
    o->transform().stretch = true;
    auto* text = o->addComponent<eng::Text>();
    text->text = caption;
    text->fontSize = fontSize;
    text->alignment = eng::TextAlignment::MiddleCenter;
    text->color = color;
    text->raycastTarget = false;
    return text;
}

// The box's image is the button's face, and the returned button has no click handler yet; callers
// bind one where needed.
eng::Button* button(eng::GameObject* parent, const char* name, const std::string& caption, eng::Vec3 at) {
    eng::GameObject* o = box(parent, name, {360, 90}, at, kButton);
    label(o, caption, 40);
    return o->addComponent<eng::Button>();
}

// A labelled volume slider under a holder whose name tells effects from music.
void volumeSlider(eng::GameObject* popup, const char* holderName, const char* caption, float y,
                  const char* operation) {
    // The track must stay a direct child of this holder, because the volume component tells sound
    // from music by its parent's name.
    eng::GameObject* holder = popup->createChild(holderName);
    holder->transform().size = {760, 120};
    holder->transform().localPosition = {0, y, 0};
    eng::GameObject* name = holder->createChild("Label");
    name->transform().size = {220, 80};
    name->transform().localPosition = {-260, 0, 0};
    auto* text = name->addComponent<eng::Text>();
    text->text = caption;
    text->fontSize = 40;
    text->alignment = eng::TextAlignment::MiddleLeft;
    text->color = ui::kInk;
    text->raycastTarget = false;

    // The track spans x -120 to 360 in the 760 wide holder, leaving 30 units after the label,
    // which ends at -150.
    eng::GameObject* track = box(holder, "Slider", {480, 40}, {120, 0, 0}, {0.35f, 0.22f, 0.12f, 1});
    eng::GameObject* fillObject = box(track, "Fill", {480, 40}, {0, 0, 0}, {0.98f, 0.80f, 0.25f, 1});
    auto* fill = fillObject->getComponent<eng::Image>();
    fill->raycastTarget = false;
    auto* slider = track->addComponent<eng::Slider>();
    // Full value matches the starting look: the fill covers the whole track and the knob sits at x
    // 240, half the track's 480. No change event is sent, so building the popup doesn't alter a
    // volume.
    slider->setValueWithoutNotify(1);
    // The knob shows where the value is and that it can be dragged.
    eng::GameObject* knob = box(track, "Handle", {44, 76}, {240, 0, 0}, {0.99f, 0.99f, 0.97f, 1});
    // Fill, knob and rim all ignore the pointer, so a press on them falls to the track, where the
    // slider is.
    knob->getComponent<eng::Image>()->raycastTarget = false;
    eng::GameObject* rim = box(knob, "Rim", {32, 64}, {0, 0, 0}, {0.35f, 0.22f, 0.12f, 1});
    rim->getComponent<eng::Image>()->raycastTarget = false;
    auto* handle = track->addComponent<SliderHandle>();
    handle->slider = slider;
    handle->handle = knob;
    auto* volume = track->addComponent<SettingSoundMusic>();
    volume->sliderSound = slider;
    volume->fillSlier = fill;
    // The operation is a method name looked up on this track's own volume component, so each
    // slider reports to its own handler.
    slider->onValueChanged.bind(volume, operation);
}

}  // namespace

std::unique_ptr<eng::GameObject> makeSettingsPopupTemplate() {
    auto popup = eng::GameObject::make("SettingsPopup");
    popup->transform().size = {1000, 760};
    // Scale zero in x and y keeps the popup invisible even once it is active, until something
    // scales it up.
    popup->transform().localScale = {0, 0, 1};
    popup->addComponent<eng::Image>()->color = kPanel;
    auto* settings = popup->addComponent<SettingControler>();

    eng::GameObject* title = popup->createChild("Title");
    title->transform().size = {800, 100};
    title->transform().localPosition = {0, 300, 0};
    auto* text = title->addComponent<eng::Text>();
    text->text = "Settings";
    text->fontSize = 64;
    text->alignment = eng::TextAlignment::MiddleCenter;
    text->color = ui::kInk;
    text->raycastTarget = false;

    volumeSlider(popup.get(), "SliderSound", "Sound", 160, "SliderSound");
    volumeSlider(popup.get(), "SliderMusic", "Music", 20, "SliderMusic");

    eng::Button* musicSwitch = button(popup.get(), "btnMusic", "Music: On", {-200, -130, 0});
    // The instance is looked up at each click rather than captured now, since the popup may be
    // built before the music object exists; with no instance the click does nothing.
    musicSwitch->onClick.addListener([] {
        if (BackgroudMusic* music = BackgroudMusic::Intance()) music->ClickSound();
    });
    auto* musicLook = musicSwitch->gameObject()->addComponent<SwitchLook>();
    // Given as a function, not a value, so the look can read the current flag instead of the one
    // from build time.
    musicLook->isOn = [] { return BackgroudMusic::isEnableSound; };
    musicLook->caption = musicSwitch->gameObject()->find("Text")->getComponent<eng::Text>();
    musicLook->face = musicSwitch->gameObject()->getComponent<eng::Image>();
    musicLook->onText = "Music: On";
    musicLook->offText = "Music: Off";
    musicLook->onColor = kButton;
    musicLook->offColor = kButtonOff;
    button(popup.get(), "btnFeedback", "Feedback", {200, -130, 0})->onClick.bind(settings, "SendEmail");
    eng::Button* facebook = button(popup.get(), "btnFacebook", "Log out", {-200, -250, 0});
    // Starts hidden; the controller gets the object itself, so it can show the button later.
    facebook->gameObject()->setActive(false);
    settings->btnFacebook = facebook->gameObject();
    button(popup.get(), "btnMore", "More games", {200, -250, 0})->onClick.bind(settings, "showComingSoon");

    // Centred at 470, 350 on a 1000 by 760 popup, the 90 unit square sticks out 15 units past the
    // right and top edges.
    eng::GameObject* close = box(popup.get(), "btnClose", {90, 90}, {470, 350, 0}, {0.80f, 0.20f, 0.15f, 1});
    label(close, "X", 48, ui::kPaper);
    close->addComponent<eng::Button>()->onClick.bind(settings, "ClosedPopup");

    eng::GameObject* soon = box(popup.get(), "commingSoon", {700, 300}, {0, 0, 0}, {0.20f, 0.15f, 0.12f, 0.95f});
    label(soon, "Coming soon", 56, ui::kPaper);
    // The whole panel is the button, so a click anywhere on it closes it.
    soon->addComponent<eng::Button>()->onClick.bind(settings, "hideComingSoon");
    soon->setActive(false);
    settings->commingSoon = soon;

    ui::modal(popup.get());
    // Hidden last, after the tree is complete; the raw pointers held by the components stay valid
    // as long as the returned popup owns their objects.
    popup->setActive(false);
    return popup;
}

}  // namespace scenes
