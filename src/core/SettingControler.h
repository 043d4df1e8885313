// The settings popup: opening and closing tweens, the feedback e-mail, the social button, the coming-soon panel.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

// The maker's feedback address; a setting of the build.
#ifndef GAME_FEEDBACK_EMAIL
#define GAME_FEEDBACK_EMAIL ""
#endif

class SettingControler : public eng::Behaviour<SettingControler> {
public:
    static constexpr std::string_view kSubject = "Skilloro GP";
    static constexpr std::string_view kBody = "Please tell us how we can improve the game!";

    eng::Ref<eng::GameObject> btnFacebook;
    // May be absent.
    eng::Ref<eng::GameObject> commingSoon;
    std::string feedbackAddress = GAME_FEEDBACK_EMAIL;

    // The close button: shrinks away on real time, then hides.
    void ClosedPopup();
    // A new e-mail to the maker through the platform's link opener.
    void SendEmail();
    // Form escaping with every "+" then written as "%20": a space never goes out as "+".
    static std::string MyEscapeURL(std::string_view url);
    // Shows the social button only for a logged-in player.
    void updateGraphicsButtonFacebook();
    void showComingSoon();
    void hideComingSoon();
    void GetPublishPermission() {}
    void PostOnlyIfPermitted() {}

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override {
        r(btnFacebook);
        r(commingSoon);
    }

protected:
    // Click sound, then grows to full size from the scale it has, on real time.
    void onEnable() override;
};
