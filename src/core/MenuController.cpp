// The main menu's start step and its developer switch.
#include "core/MenuController.h"

#include <array>
#include <string>

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/RemoteConfig.h"
#include "core/SoundManager.h"
#include "engine/MethodTable.h"
#include "platform/AppInfo.h"
#include "platform/DateTime.h"
#include "platform/LinkOpener.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "platform/SettingsStore.h"

namespace {

// Keys in the settings store: the first holds a running count, the second the day number on which
// the custom popup was last requested.
constexpr std::string_view kNumberOpenGame = "NumberOpenGame";
constexpr std::string_view kShowCustomPopUp = "ShowCustomPopUp";

}  // namespace

void MenuController::start() {
    GameSetting::RegisterForNotification();
    // A failed configuration check ends the step before the counter below, so such a start is not
    // counted.
    if (!checkNewVersion()) return;

    plat::SettingsStore& store = plat::SettingsStore::current();
    // A missing counter reads as 0, so the first counted start stores 1.
    store.setInt(kNumberOpenGame, store.getInt(kNumberOpenGame, 0) + 1);

    auto config = RemoteConfig::parseStored();
    if (!config) {
        plat::Log::error("Remote configuration does not parse; the menu's start step ends here");
        return;
    }
    auto ads = config->find(std::string(GameConstan::AdsOnMenu));
    // By now the start has been counted and the popup check is done; only the copy of this setting
    // is skipped.
    if (ads == config->end()) {
        plat::Log::error("Remote configuration has no \"AdsOnMenu\"; the menu's start step ends here");
        return;
    }
    store.setString(GameConstan::AdsOnMenu, ads->second.text());
}

bool MenuController::checkNewVersion() {
    plat::SettingsStore& store = plat::SettingsStore::current();
    const std::filesystem::path source = RemoteConfig::sourceFile();
    // An over-long file is neither read nor copied into the settings.
    std::error_code sizeError;
    // The overload with an error code does not throw. When the size cannot be read, the check
    // passes and the read below decides whether the file is usable.
    if (auto size = std::filesystem::file_size(source, sizeError); !sizeError && size > RemoteConfig::kMaxBytes) {
        plat::Log::errorf("Remote configuration {} has {} bytes, more than {}; the menu's start step ends here",
                          source.string(), size, RemoteConfig::kMaxBytes);
        return false;
    }
    auto text = plat::Paths::readFile(source);
    // The limit is tested again on the text itself, since the size may have been unavailable above
    // or the file may have grown since. A text of exactly kMaxBytes is accepted.
    if (!text || text->size() > RemoteConfig::kMaxBytes) {
        plat::Log::errorf("Remote configuration {} cannot be read; the menu's start step ends here", source.string());
        return false;
    }
    // The raw text is stored before it is parsed, so it replaces the earlier one even when the
    // parse fails and this returns false.
    store.setString(GameConstan::KEY_CONTENT_PLIST, *text);

    std::string fault;
    auto config = plat::PropertyList::parse(*text, &fault);
    if (!config) {
        plat::Log::errorf("Remote configuration {} does not parse ({}); the menu's start step ends here",
                          source.string(), plat::Log::excerpt(fault));
        return false;
    }
    plat::Log::info("Content of plist menu::" + plat::Log::excerpt(*text));
    // This logs the version code already in the store, because the one from the new configuration
    // is copied only in the loop below.
    plat::Log::info("Version code:::" + plat::Log::excerpt(store.getString(GameConstan::KEY_VERSION_CODE)));

    const std::array<std::string_view, 5> copied{GameConstan::custom_popup_name, GameConstan::custom_popup_text,
                                                 GameConstan::custom_popup_url, GameConstan::custom_popup_canShow,
                                                 GameConstan::KEY_VERSION_CODE};
    // Copying stops at the first missing key, and the keys before it keep their new values. If
    // custom_popup_url is missing, the name and text are already replaced, while canShow and the
    // version code are still the old ones.
    for (std::string_view key : copied) {
        auto it = config->find(std::string(key));
        if (it == config->end()) {
            plat::Log::errorf("Remote configuration has no \"{}\"; the menu's start step ends here", key);
            return false;
        }
        store.setString(key, it->second.text());
    }

    // The popup is meant for one app version: it goes on only when the configured code equals the
    // running version. This and the next two returns give true, because having no popup to show is
    // not a failure and the start step must continue.
    if (store.getString(GameConstan::KEY_VERSION_CODE) != plat::AppInfo::version()) return true;
    if (store.getString(GameConstan::custom_popup_canShow) != "YES") return true;
    const int today = plat::DateTime::now().day();
    // Only the day number is compared. With 14 stored, another start on the 14th skips the popup,
    // while one on the 15th requests it and stores 15. The hasKey test keeps a missing entry from
    // being compared through its default value.
    if (store.hasKey(kShowCustomPopUp) && store.getInt(kShowCustomPopUp) == today) return true;
    GameSetting::customPopup(store.getString(GameConstan::custom_popup_name),
                             store.getString(GameConstan::custom_popup_text),
                             store.getString(GameConstan::custom_popup_url));
    store.setInt(kShowCustomPopUp, today);
    return true;
}

void MenuController::ClickUnlock() {
    const bool old = statusBtnUnlockAllLevel;
    statusBtnUnlockAllLevel = !old;
    GameSetting::unlock_aLl_level = !old;
    if (eng::Text* caption = nameBtnUnlockAll.get()) caption->setText(old ? "Close All Level" : "Unlock All Level");
}

void MenuController::cancelButton() {
    // Without a sound manager the click is simply silent.
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
}

void MenuController::openNewVersionFromAppStore() { plat::LinkOpener::open(GameConstan::LINK_NEW_VERSION); }

void MenuController::OnGameShown(bool isGameShown) {
    plat::Log::info(std::string("Is game shown: ") + (isGameShown ? "true" : "false"));
}

eng::Sequence MenuController::playMusic() {
    co_await eng::waitSeconds(0.1);
    // The reference is resolved after the wait and not before, since the audio source may be gone
    // by the time the coroutine resumes.
    if (eng::AudioSource* a = audio.get()) a->play();
}

bool MenuController::call(std::string_view method, const eng::Arg& arg) {
    // The table is built once, on the first call. A name it does not hold, such as playMusic, is
    // passed on to Behaviour::call.
    static const eng::MethodTable<MenuController> table{
        {"ClickUnlock", &MenuController::ClickUnlock},
        {"cancelButton", &MenuController::cancelButton},
        {"openNewVersionFromAppStore", &MenuController::openNewVersionFromAppStore},
        {"OnInitComplete", &MenuController::OnInitComplete},
        {"OnGameShown", &MenuController::OnGameShown},
    };
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
