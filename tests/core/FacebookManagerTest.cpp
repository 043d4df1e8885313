// The social score cache: its files stay in the persistent data folder, pictures keep their entries, and the
// list's rows are made once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/FacebookMan.h"
#include "core/FacebookManager.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "scenes/FriendsTemplate.h"
#include "support/Harness.h"

namespace {
namespace fs = std::filesystem;

// The second name holds a tab, a line break, a plus and a percent sign, which clash with the
// cache's tab-separated lines and percent escapes. The third has letters of two bytes in UTF-8,
// and its id "me" is the one the tests use as the player's own.
const std::vector<FacebookManager::Entry> kFriends = {
    {"120", {"Ann Lee", "u1"}},
    {"95", {"Bo\tTab\nLine + 100%", "u2"}},
    {"7", {"Zoë Åström", "me"}},
};

class FacebookManagerTest : public test::Harness {
protected:
    FacebookManagerTest() {
        plat::Log::setQuiet(true);
        plat::Log::startCapture();
        // myID is static and would otherwise carry the player of an earlier test into this one.
        FacebookManager::myID.clear();
    }
    ~FacebookManagerTest() override { plat::Log::stopCapture(); }

    FacebookManager* manager() { return make("Social")->addComponent<FacebookManager>(); }
    // The leading byte is not valid text, so a cache that treated pictures as text would damage
    // them. The index at the end makes each picture different, so a swapped order shows up in a
    // comparison.
    static std::vector<std::string> pictures(std::size_t n) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < n; ++i) out.push_back("\x89PNG picture " + std::to_string(i));
        return out;
    }
};

TEST_F(FacebookManagerTest, CacheRoundTripKeepsEveryTextAndPairsPictureIWithEntryI) {
    FacebookManager* out = manager();
    out->fbList = kFriends;
    out->fbListAvatar = pictures(3);
    out->cacheFB();
    ASSERT_TRUE(fs::exists(saveDir() / "facebookdata.fb"));
    EXPECT_TRUE(fs::exists(saveDir() / "ava0.png"));

    // myID was cleared by the fixture and is never set here, so the "me" expected at the end can
    // only come from this stored key.
    plat::SettingsStore::current().setString("playerID", "me");
    // A second component starts with empty lists, so whatever it holds after loading was read from
    // the files.
    FacebookManager* in = manager();
    in->loadCacheFB();
    ASSERT_EQ(in->fbList.size(), kFriends.size());
    for (std::size_t i = 0; i < kFriends.size(); ++i) {
        EXPECT_EQ(in->fbList[i].score, kFriends[i].score);
        EXPECT_EQ(in->fbList[i].user.name, kFriends[i].user.name);
        EXPECT_EQ(in->fbList[i].user.id, kFriends[i].user.id);
    }
    EXPECT_EQ(in->fbListAvatar, pictures(3));
    EXPECT_EQ(FacebookManager::myID, "me");
}

TEST_F(FacebookManagerTest, AnEmptyListIsNotCachedAndAMissingPictureIsSkipped) {
    FacebookManager* m = manager();
    m->fbList = kFriends;
    m->fbListAvatar = pictures(3);
    m->cacheFB();
    // Caching an empty list must leave the files alone. If it wrote them, the load below would
    // find no entries in place of 3.
    m->fbList.clear();
    m->cacheFB();
    // With the middle picture gone, ava0.png and ava2.png are still read: loading goes on past the
    // gap and ends with 2 pictures for 3 entries.
    fs::remove(saveDir() / "ava1.png");

    FacebookManager* in = manager();
    in->loadCacheFB();
    EXPECT_EQ(in->fbList.size(), 3u) << "the earlier cache is still there";
    EXPECT_EQ(in->fbListAvatar.size(), 2u);
}

TEST_F(FacebookManagerTest, CacheNamesThatLeaveTheFolderAreRefused) {
    // The first two names contain a path separator, the empty pair would name the folder itself,
    // and "." joined with "." gives "..", the parent folder.
    const std::pair<const char*, const char*> names[] = {{"../outside", ".fb"}, {"sub/dir", ".fb"}, {"", ""}, {".", "."}};
    for (auto [name, ext] : names) {
        SCOPED_TRACE(name);
        FacebookManager* m = manager();
        m->nameFile = name;
        m->extenFile = ext;
        // The list is filled on purpose: an empty one is not cached anyway, and the test would
        // then pass without the name being looked at.
        m->fbList = kFriends;
        m->cacheFB();
        EXPECT_FALSE(m->cacheFile());
    }
    EXPECT_FALSE(fs::exists(saveDir().parent_path() / "outside.fb"));
    EXPECT_FALSE(fs::exists(saveDir() / "sub"));
}

TEST_F(FacebookManagerTest, DamagedCacheTextIsRejected) {
    // In order: no header, a header without its line break, another format number, a row with two
    // fields, a row with four, an escape that is not hexadecimal, and a last row without its line
    // break. The final line break is required, so a file cut off in its last row is rejected as a
    // whole.
    const char* texts[] = {"", "facebookdata 1", "facebookdata 2\n1\ta\tb\n", "facebookdata 1\n1\ta\n",
                           "facebookdata 1\n1\ta\tb\tc\n", "facebookdata 1\n1\t%zz\tb\n", "facebookdata 1\n1\ta\tb"};
    for (const char* t : texts) EXPECT_FALSE(FacebookManager::decode(t)) << t;
    // A header with no rows is well formed and decodes to an empty list, which the caller must
    // tell apart from a rejected text.
    EXPECT_TRUE(FacebookManager::decode("facebookdata 1\n"));
}

TEST_F(FacebookManagerTest, TheListFillsItsRowsOnceAndTheOwnRow) {
    scenes::registerFriendsTemplate(engine().resources());
    FacebookManager::myID = "me";
    FacebookManager* m = manager();
    eng::GameObject* view = make("scrollView");
    // The view starts hidden so that the later check proves that filling the list is what shows
    // it.
    view->setActive(false);
    eng::GameObject* content = view->createChild("Content");
    m->scrollView = view;
    m->btn_FB = make("btn_FB");
    m->my_Coin = make("my_Coin")->addComponent<eng::Text>();
    m->my_Name = make("my_Name")->addComponent<eng::Text>();
    m->fbList = kFriends;

    // The second call must find the rows already made: 3 children are expected afterwards, where a
    // repeated fill would give 6.
    m->loadFacebookListUI();
    m->loadFacebookListUI();
    EXPECT_TRUE(view->activeSelf());
    EXPECT_FALSE(m->btn_FB->activeSelf());
    ASSERT_EQ(content->childCount(), 3u);
    // Row i shows entry i, with the rank counted from 1, so row 0 reads "1" and row 1 carries the
    // score 95.
    auto text = [&](std::size_t row, const char* path) {
        return content->child(row)->find(path)->getComponent<eng::Text>()->text;
    };
    EXPECT_EQ(text(0, "Image/rank"), "1");
    EXPECT_EQ(text(1, "coin"), "95");
    // List names are cut to five characters: "Ann Lee" becomes "Ann L". In "Zoë Å" these five take
    // 7 bytes, so a cut by bytes would lose the last letter. The player's own row below keeps the
    // full name.
    EXPECT_EQ(text(0, "name"), "Ann L");
    EXPECT_EQ(text(2, "name"), "Zoë Å") << "five characters, not five bytes";
    EXPECT_EQ(m->my_Coin->text, "7");
    EXPECT_EQ(m->my_Name->text, "Zoë Åström");
}

TEST_F(FacebookManagerTest, TheSocialPanelHidesItsRewardAndLoginObjects) {
    auto* panel = make("Panel")->addComponent<FacebookMan>();
    panel->LoginBtn = make("LoginBtn");
    panel->rewardFB = make("rewardFB");
    // The objects are hidden by the component's own start in the first frame, so both fields have
    // to be set before it runs.
    frames(1);
    EXPECT_FALSE(panel->LoginBtn->activeSelf());
    EXPECT_FALSE(panel->rewardFB->activeSelf());
}

}  // namespace
