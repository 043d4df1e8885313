// The social score cache (one text file plus one PNG per friend) and the scroll list it fills.
#include "core/FacebookManager.h"

#include "engine/Engine.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "platform/Url.h"

namespace fs = std::filesystem;

namespace {

// Keeps friends' scores between runs and shows them as rows. Saving turns the list into escaped,
// tab-separated lines and stores the pictures by list position; loading reverses this and also
// fetches the player's own id from the settings. The list display reads only what is in memory, so
// the entries and the id must be loaded before it runs.
constexpr std::string_view kHeader = "facebookdata 1";

// The first n characters of UTF-8 text, never cutting one in half.
std::string firstCharacters(const std::string& text, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t count = 0; i < text.size() && count < n; ++count) {
        // Steps over a lead byte, and the inner loop then takes its continuation bytes (10xxxxxx).
        // In "Zoë" the third character starts at byte 2 and ends at 4, so n = 3 keeps all four
        // bytes.
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return text.substr(0, i);
}

// A missing child or one without a Text is skipped silently, but row itself must not be null.
void setText(eng::GameObject* row, std::string_view path, std::string text) {
    eng::GameObject* o = row->find(path);
    if (eng::Text* t = o ? o->getComponent<eng::Text>() : nullptr) t->setText(std::move(text));
}

}  // namespace

std::optional<fs::path> FacebookManager::cacheFile() const {
    std::string name = nameFile + extenFile;
    // With no path returned, cacheFB and loadCacheFB touch no cache or picture file.
    if (!plat::Url::isSafeFileName(name)) return std::nullopt;
    return plat::Paths::persistentDataPath() / name;
}

// The index is the place in the list, not a friend's id, so pictures match their friends only
// while the order stays the same.
fs::path FacebookManager::avatarFile(std::size_t index) {
    return plat::Paths::persistentDataPath() / ("ava" + std::to_string(index) + ".png");
}

std::string FacebookManager::encode(const std::vector<Entry>& list) {
    std::string out(kHeader);
    out += '\n';
    for (const Entry& e : list) {
        // Fields are escaped because decode splits on raw tabs and newlines; one inside a name
        // would break the line apart.
        out += plat::Url::escape(e.score) + '\t' + plat::Url::escape(e.user.name) + '\t' +
               plat::Url::escape(e.user.id) + '\n';
    }
    return out;
}

// All or nothing: one bad line rejects the whole text. A header with no lines after it is valid
// and gives an empty list.
std::optional<std::vector<FacebookManager::Entry>> FacebookManager::decode(std::string_view text) {
    std::size_t end = text.find('\n');
    if (end == std::string_view::npos || text.substr(0, end) != kHeader) return std::nullopt;
    std::vector<Entry> list;
    for (std::size_t at = end + 1; at < text.size(); at = end + 1) {
        end = text.find('\n', at);
        // Each line must end in a newline, so a file cut off in the middle of a line is refused.
        if (end == std::string_view::npos) return std::nullopt;
        std::string_view line = text.substr(at, end - at);
        std::size_t tab1 = line.find('\t');
        std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        // Exactly two tabs are allowed. In "120\tAnn\t7" they stand at 3 and 7, so the name is the
        // 3 characters from position 4.
        if (tab2 == std::string_view::npos || line.find('\t', tab2 + 1) != std::string_view::npos) return std::nullopt;
        auto score = plat::Url::unescape(line.substr(0, tab1), true);
        auto name = plat::Url::unescape(line.substr(tab1 + 1, tab2 - tab1 - 1), true);
        auto id = plat::Url::unescape(line.substr(tab2 + 1), true);
        if (!score || !name || !id) return std::nullopt;
        list.push_back({*score, {*name, *id}});
    }
    return list;
}

void FacebookManager::cacheFB() {
    // An empty list leaves an earlier cache on disk as it is.
    if (fbList.empty()) return;
    auto file = cacheFile();
    if (!file) {
        plat::Log::errorf("The social cache name \"{}{}\" is not a plain file name", nameFile, extenFile);
        return;
    }
    for (std::size_t i = 0; i < fbListAvatar.size(); ++i) plat::Paths::writeFile(avatarFile(i), fbListAvatar[i]);
    plat::Log::info(plat::Paths::persistentDataPath().string() + "/Avatars/ava");
    if (!plat::Paths::writeFile(*file, encode(fbList))) plat::Log::errorf("Cannot write the social cache {}", file->string());
}

void FacebookManager::loadCacheFB() {
    auto file = cacheFile();
    auto text = file ? plat::Paths::readFile(*file) : std::nullopt;
    if (!text) {
        plat::Log::info("empty cache");
    } else if (auto list = decode(*text)) {
        // Replaced only once the whole text has decoded, so a damaged cache leaves the current
        // list alone.
        fbList = std::move(*list);
        // A missing picture is skipped; the rows then show no pictures, as the counts differ.
        for (std::size_t i = 0; i < fbList.size(); ++i)
            if (auto png = plat::Paths::readFile(avatarFile(i))) fbListAvatar.push_back(std::move(*png));
        plat::Log::info(std::to_string(fbListAvatar.size()));
    } else {
        plat::Log::warningf("The social cache {} is damaged", file->string());
    }
    plat::SettingsStore& store = plat::SettingsStore::current();
    // Read even when the cache is absent or damaged; without the key, myID keeps its value.
    if (store.hasKey("playerID")) myID = store.getString("playerID");
}

void FacebookManager::loadFacebookListUI() {
    if (eng::GameObject* b = btn_FB.get()) b->setActive(false);
    eng::GameObject* view = scrollView.get();
    if (!view) return;
    view->setActive(true);
    eng::GameObject* content = view->child(0);
    // Rows already present end the call, so opening the list again adds no duplicates, but a
    // changed fbList does not show either.
    if (!content || content->childCount() > 0) return;
    for (std::size_t i = 0; i < fbList.size(); ++i) {
        const Entry& e = fbList[i];
        if (eng::GameObject* row = eng::Engine::get().resources().instantiate("Friends", content)) {
            row->transform().localScale = eng::Vec3::one();
            // The rank is the position in fbList, starting at 1; nothing is sorted here, so the
            // list must arrive in rank order.
            setText(row, "Image/rank", std::to_string(i + 1));
            setText(row, "coin", e.score);
            // Rows show at most five characters, "Alexander" as "Alexa", while my_Name below gets
            // the full name.
            setText(row, "name", firstCharacters(e.user.name, 5));
        }
        // Pictures would need run-time textures, which the engine here does not make.
        if (e.user.id == myID) {
            if (eng::Text* t = my_Coin.get()) t->setText(e.score);
            if (eng::Text* t = my_Name.get()) t->setText(e.user.name);
        }
    }
}

bool FacebookManager::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<FacebookManager> table{{"cacheFB", &FacebookManager::cacheFB},
                                                         {"loadCacheFB", &FacebookManager::loadCacheFB},
                                                         {"loadFacebookListUI", &FacebookManager::loadFacebookListUI},
                                                         {"InitCallback", &FacebookManager::InitCallback},
                                                         {"LoginFB", &FacebookManager::LoginFB}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void FacebookManager::remapRefs(eng::RefRemap& r) {
    // A reference field added to the class needs its own line here, or the remapping passes it by.
    r(scrollView);
    r(btn_FB);
    r(my_Coin);
    r(my_Name);
    r(my_Ava);
}
