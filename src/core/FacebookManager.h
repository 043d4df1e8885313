// The friends' score list of the social panel: a cache in persistent storage and the rows of a scroll list.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class FacebookManager : public eng::Behaviour<FacebookManager> {
public:
    struct User {
        std::string name;
        std::string id;
    };
    struct Entry {
        std::string score;
        User user;
    };

    // The player's id on the social network, from "playerID" when present.
    static inline std::string myID;
    // The social network's application id; a setting.
    static inline std::string AppID;

    std::vector<Entry> fbList;
    // The friends' pictures as PNG bytes, in the order of fbList when complete.
    std::vector<std::string> fbListAvatar;
    std::string nameFile = "facebookdata";
    std::string extenFile = ".fb";

    eng::Ref<eng::GameObject> scrollView;  // its first child holds the rows
    eng::Ref<eng::GameObject> btn_FB;
    eng::Ref<eng::Text> my_Coin;
    eng::Ref<eng::Text> my_Name;
    eng::Ref<eng::Image> my_Ava;

    // Writes the list and its pictures into the persistent data folder; an empty list writes nothing.
    void cacheFB();
    // Reads them back; picture i goes with entry i.
    void loadCacheFB();
    // One "Friends" row per entry under the list content, unless it already holds rows.
    void loadFacebookListUI();

    void InitCallback() {}
    void LoginFB() {}
    static void postMyScore(int) {}

    // The cache file, or nothing when nameFile and extenFile do not make a plain file name.
    std::optional<std::filesystem::path> cacheFile() const;
    static std::filesystem::path avatarFile(std::size_t index);

    // The list as plain text lines, and back; damaged text gives nothing.
    static std::string encode(const std::vector<Entry>& list);
    static std::optional<std::vector<Entry>> decode(std::string_view text);

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;
};
