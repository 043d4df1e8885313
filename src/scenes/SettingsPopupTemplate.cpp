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

namespace scenes {

namespace {

eng::GameObject* box(eng::GameObject* parent, const char* name, eng::Vec2 size, eng::Vec3 at, eng::Color color) {
    eng::GameObject* o = parent->createChild(name);
    o->transform().size = size;
    o->transform().localPosition = at;
    o->addComponent<eng::Image>()->color = color;
    return o;
}

void label(eng::GameObject* parent, const std::string& caption, int fontSize) {
    eng::GameObject* o = parent->createChild("Text");
    o->transform().stretch = true;
    auto* text = o->addComponent<eng::Text>();
    text->text = caption;
    text->fontSize = fontSize;
    text->alignment = eng::TextAlignment::MiddleCenter;
    text->raycastTarget = false;
}

eng::Button* button(eng::GameObject* parent, const char* name, const std::string& caption, eng::Vec3 at) {
    eng::GameObject* o = box(parent, name, {360, 90}, at, {0.93f, 0.55f, 0.16f, 1});
    label(o, caption, 40);
    return o->addComponent<eng::Button>();
}

// A labelled volume slider under a holder whose name tells effects from music.
void volumeSlider(eng::GameObject* popup, const char* holderName, const char* caption, float y,
                  const char* operation) {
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
    text->raycastTarget = false;

    eng::GameObject* track = box(holder, "Slider", {480, 40}, {120, 0, 0}, {0.35f, 0.22f, 0.12f, 1});
    eng::GameObject* fillObject = box(track, "Fill", {480, 40}, {0, 0, 0}, {0.98f, 0.80f, 0.25f, 1});
    auto* fill = fillObject->getComponent<eng::Image>();
    fill->raycastTarget = false;
    auto* slider = track->addComponent<eng::Slider>();
    slider->setValueWithoutNotify(1);
    auto* volume = track->addComponent<SettingSoundMusic>();
    volume->sliderSound = slider;
    volume->fillSlier = fill;
    slider->onValueChanged.bind(volume, operation);
}

}  // namespace

std::unique_ptr<eng::GameObject> makeSettingsPopupTemplate() {
    auto popup = eng::GameObject::make("SettingsPopup");
    popup->transform().size = {1000, 760};
    popup->transform().localScale = {0, 0, 1};
    popup->addComponent<eng::Image>()->color = {0.99f, 0.93f, 0.80f, 1};
    auto* settings = popup->addComponent<SettingControler>();

    eng::GameObject* title = popup->createChild("Title");
    title->transform().size = {800, 100};
    title->transform().localPosition = {0, 300, 0};
    auto* text = title->addComponent<eng::Text>();
    text->text = "Settings";
    text->fontSize = 64;
    text->alignment = eng::TextAlignment::MiddleCenter;
    text->raycastTarget = false;

    volumeSlider(popup.get(), "SliderSound", "Sound", 160, "SliderSound");
    volumeSlider(popup.get(), "SliderMusic", "Music", 20, "SliderMusic");

    button(popup.get(), "btnMusic", "Music on/off", {-200, -130, 0})->onClick.addListener([] {
        if (BackgroudMusic* music = BackgroudMusic::Intance()) music->ClickSound();
    });
    button(popup.get(), "btnFeedback", "Feedback", {200, -130, 0})->onClick.bind(settings, "SendEmail");
    eng::Button* facebook = button(popup.get(), "btnFacebook", "Log out", {-200, -250, 0});
    facebook->gameObject()->setActive(false);
    settings->btnFacebook = facebook->gameObject();
    button(popup.get(), "btnMore", "More games", {200, -250, 0})->onClick.bind(settings, "showComingSoon");

    eng::GameObject* close = box(popup.get(), "btnClose", {90, 90}, {470, 350, 0}, {0.80f, 0.20f, 0.15f, 1});
    label(close, "X", 48);
    close->addComponent<eng::Button>()->onClick.bind(settings, "ClosedPopup");

    eng::GameObject* soon = box(popup.get(), "commingSoon", {700, 300}, {0, 0, 0}, {0.20f, 0.15f, 0.12f, 0.95f});
    label(soon, "Coming soon", 56);
    soon->addComponent<eng::Button>()->onClick.bind(settings, "hideComingSoon");
    soon->setActive(false);
    settings->commingSoon = soon;

    popup->setActive(false);
    return popup;
}

}  // namespace scenes
