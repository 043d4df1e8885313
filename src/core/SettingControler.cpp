// The settings popup's operations.
#include "core/SettingControler.h"

#include "core/ModalPopup.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/MethodTable.h"
#include "engine/Tween.h"
#include "platform/LinkOpener.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/Url.h"

// Runs the settings popup: it opens with a sound and a tween, and its buttons reach the other
// methods by name through call. The e-mail path builds one link from escaped parts, and the social
// button follows a key in the settings store. SoundManager::instance() is used unchecked here
// because it creates a player when there is none.
void SettingControler::onEnable() {
    SoundManager::instance()->SoundButtonClick();
    eng::Tween::scale(gameObject(), {1, 1, 1}, 0.2f).setEase(eng::Ease::OutBack).setRealTime();
}

// Both calls happen at once; the sound does not wait for the shrinking to end.
void SettingControler::ClosedPopup() {
    ModalPopup::shrinkAndHide(gameObject());
    SoundManager::instance()->SoundButtonClosed();
}

// A plus sign in the input is already "%2B" after form escaping, so each "+" left stands for a
// space. "Skilloro GP" becomes "Skilloro+GP" and then "Skilloro%20GP".
std::string SettingControler::MyEscapeURL(std::string_view url) {
    std::string escaped = plat::Url::escape(url);
    std::string out;
    out.reserve(escaped.size());
    for (char c : escaped) {
        if (c == '+')
            out += "%20";
        else
            out += c;
    }
    return out;
}

// Subject and body are escaped separately, so characters such as "&" or "?" inside them cannot
// split the link. The address goes in unescaped and must already be valid in a mailto link.
void SettingControler::SendEmail() {
    plat::LinkOpener::open("mailto:" + feedbackAddress + "?subject=" + MyEscapeURL(kSubject) +
                           "&body=" + MyEscapeURL(kBody));
}

void SettingControler::updateGraphicsButtonFacebook() {
    // Only the presence of the key counts: a stored 0 still means logged in, so logging out has to
    // delete the key.
    const bool loggedIn = plat::SettingsStore::current().hasKey("isLoginFB");
    plat::Log::info(std::string("run until here????") + (loggedIn ? "True" : "False"));
    eng::GameObject* button = btnFacebook.get();
    if (loggedIn) {
        if (!button) return;
        button->setActive(true);
        // A button without an Image is still shown, just without the logout picture.
        if (auto* image = button->getComponent<eng::Image>())
            image->sprite = eng::Engine::get().resources().sprite("MapScreen/fb-button-logout");
    } else {
        if (button) button->setActive(false);
        plat::Log::error("Not Login FB yet");
    }
}

void SettingControler::showComingSoon() {
    if (eng::GameObject* panel = commingSoon.get()) panel->setActive(true);
}

void SettingControler::hideComingSoon() {
    if (eng::GameObject* panel = commingSoon.get()) panel->setActive(false);
}

bool SettingControler::call(std::string_view method, const eng::Arg& arg) {
    // GetPublishPermission and PostOnlyIfPermitted have empty bodies; listing them lets those
    // messages be accepted without effect.
    static const eng::MethodTable<SettingControler> table{
        {"ClosedPopup", &SettingControler::ClosedPopup},
        {"SendEmail", &SettingControler::SendEmail},
        {"updateGraphicsButtonFacebook", &SettingControler::updateGraphicsButtonFacebook},
        {"showComingSoon", &SettingControler::showComingSoon},
        {"hideComingSoon", &SettingControler::hideComingSoon},
        {"GetPublishPermission", &SettingControler::GetPublishPermission},
        {"PostOnlyIfPermitted", &SettingControler::PostOnlyIfPermitted},
    };
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
