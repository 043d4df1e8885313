// The main menu's start step: the start counter, the remote configuration read and the daily custom popup.
#pragma once

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "engine/Sequence.h"
#include "engine/Text.h"

class MenuController : public eng::Behaviour<MenuController> {
public:
    // The developer switch that unlocks every level; true when the component is made.
    bool statusBtnUnlockAllLevel = true;
    // The switch button's caption.
    eng::Ref<eng::Text> nameBtnUnlockAll;
    eng::Ref<eng::AudioSource> audio;

    // Reads the remote configuration into the settings store and checks the custom popup of the day. False
    // when the configuration could not be read or lacks a key it copies: the start step ends there.
    bool checkNewVersion();
    void ClickUnlock();
    void cancelButton();
    void openNewVersionFromAppStore();
    void OnInitComplete() {}
    // The social sign-in callback: whether the game is shown.
    void OnGameShown(bool isGameShown);
    eng::Sequence playMusic();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override {
        r(nameBtnUnlockAll);
        r(audio);
    }

protected:
    // The start step.
    void start() override;
};
