// The missions popup: the listing's looks and claimable count, the claim that pays once, texts that name game
// settings, and the downloaded database.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include "RewardFixture.h"
#include "level/GameManage.h"
#include "core/DatabaseFile.h"
#include "map/MisionManage.h"
#include "map/MissionMarker.h"
#include "map/missionBtnController.h"

namespace {

namespace fs = std::filesystem;

// Lists missions from small databases written for each test, claims them, and checks the wallet,
// the row's look, the claimable count and the database file. A mission's state is kept twice: in
// the IS_FINISH column and as markers in the settings store, keyed by its title when listed as
// claimable and by its content text when claimed. A text that could be the name of a game setting
// gets no marker, because writing it would overwrite that setting. The order is fixed: the
// database first, then build, then list, and only then are there rows to look up or claim.
class MissionsTest : public test::RewardFixture {
protected:
    void SetUp() override {
        // After the two texts come coins, gems, progress, goal and the finished flag. So 10 of 10
        // can be claimed, 3 of 10 is in progress, and 5 of 5 with the flag set is already claimed.
        // The last two rows bear texts that look like setting names, and "12" is past its goal
        // with 2 of 1.
        usePacked({"INSERT INTO MISSION VALUES ('Mission: Done', 'Serve ten', 100, 2, 10, 10, 0, 0)",
                   "INSERT INTO MISSION VALUES ('Mission: Halfway', 'Serve many', 50, 0, 3, 10, 0, 0)",
                   "INSERT INTO MISSION VALUES ('Mission: Claimed', 'Served', 10, 1, 5, 5, 1, 0)",
                   "INSERT INTO MISSION VALUES ('PlayerCoins', 'PlayerGems1', 30, 1, 1, 1, 0, 0)",
                   "INSERT INTO MISSION VALUES ('12', '', 20, 0, 2, 1, 0, 0)"});
        // Static, so a claim in an earlier test would still show here.
        GameManage::_isClaim = false;
    }
    void usePacked(const std::vector<std::string>& rows) {
        test::writeLevelDatabase(contentDir() / "Skilloro5.db", 11, 280, rows);
    }

    // A downloaded database with these mission rows, named for the open procedure, and its first listing.
    fs::path useDownloaded(const std::vector<std::string>& rows) {
        // The path is stored before the first listing, which then reads this file instead of the
        // packed one.
        const fs::path downloaded = dataDir() / "download.db";
        test::writeLevelDatabase(downloaded, 12, 280, rows);
        store().setString("PATH_DATABASE", downloaded.string());
        build();
        list();
        return downloaded;
    }
    // The popup as the map holds it, hidden, with its row template in the template's first look.
    void build() {
        eng::GameObject* popup = hiddenObject("Missions");
        missions = popup->addComponent<MisionManage>();
        missions->_Grid = popup->createChild("Grid");
        // The template hangs beside the grid, not in it, so the grid's child count is the number
        // of missions listed.
        eng::GameObject* row = hiddenObject("Row", popup);
        auto* info = row->addComponent<MissionInfo>();
        info->txtMissionName = textIn(row, "name");
        info->txtMissionContent = textIn(row, "content");
        info->txtCoins = textIn(row, "coins");
        info->txtXP = textIn(row, "gems");
        info->imgComplete = hiddenObject("complete", row);
        info->btnClaim_On = hiddenObject("claim", row);
        info->btnClaim_Off = row->createChild("claimOff");
        missions->_misson = row;
        // Sits on an object of its own, since the popup it opens starts hidden.
        button = make("btnMission")->addComponent<missionBtnController>();
        button->misson = popup;
    }
    // Opens the popup (closing it first when open) and lets the old rows go.
    void list() {
        // Closing takes up to 0.3 seconds, and only a popup that is really closed can be opened
        // afresh.
        if (missions->gameObject()->activeSelf()) {
            button->ClosePopup();
            step(0.3);
        }
        button->missonClick();
        frames(1);
    }
    // Returns null when no row has the title. A row found here is good only until the next list
    // call, which replaces all rows.
    MissionInfo* row(const std::string& title) {
        eng::GameObject* grid = missions->_Grid.get();
        for (std::size_t i = 0; i < grid->childCount(); ++i) {
            MissionInfo* info = grid->child(i)->getComponent<MissionInfo>();
            if (info && info->txtMissionName->text == title) return info;
        }
        return nullptr;
    }
    // The order matters: the claimed picture wins over either button, and "?" means that none of
    // the three parts is showing.
    static std::string look(const MissionInfo* r) {
        if (r->imgComplete->activeSelf()) return "claimed";
        if (r->btnClaim_On->activeSelf()) return "claim";
        return r->btnClaim_Off->activeSelf() ? "in progress" : "?";
    }
    // Reads the file itself, past the game's own code. The result -1 means there is no such row,
    // unlike 0 for a mission not yet claimed.
    int finished(const fs::path& file, const std::string& title) {
        SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
        SQLite::Statement q(db, "SELECT IS_FINISH FROM MISSION WHERE TITLE=?");
        q.bind(1, title);
        return q.executeStep() ? q.getColumn(0).getInt() : -1;
    }
    fs::path local() const { return dataDir() / "Skilloro5.db"; }

    MisionManage* missions = nullptr;
    missionBtnController* button = nullptr;
};

TEST_F(MissionsTest, TheListingShowsEachRowsStateAndCountsAClaimableMissionOnce) {
    // Two missions are titled like these keys. A marker written under either title would replace
    // the 77 or the 3, which are checked again after each listing.
    store().setInt("PlayerCoins", 77);
    store().setInt("12", 3);
    build();
    list();
    struct Case {
        const char* title;
        const char* look;
        bool marker;  // its title keeps a marker
    };
    const Case cases[] = {
        {"Mission: Done", "claim", true},         {"Mission: Halfway", "in progress", false},
        {"Mission: Claimed", "claimed", false},   {"PlayerCoins", "claim", false},
        {"12", "claim", false},
    };
    // The second pass lists the same missions again: rows must be replaced, not added, and a
    // mission already counted must not be counted twice.
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(missions->_Grid->childCount(), std::size(cases)) << "the first listing's rows are gone";
        for (const Case& c : cases) {
            SCOPED_TRACE(c.title);
            MissionInfo* r = row(c.title);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(look(r), c.look);
            // Only "Mission: Done" is both claimable and free to use its title as a key.
            if (c.marker) {
                EXPECT_EQ(store().getString(c.title), c.title);
            }
        }
        EXPECT_EQ(row("Mission: Done")->txtCoins->text, "100");
        EXPECT_EQ(row("Mission: Done")->txtXP->text, "2");
        // Three rows offer a claim, but two of them have no marker, so the count is 1.
        EXPECT_EQ(GameConstan::getNumberMission(), 1) << "texts that name game settings count nothing";
        EXPECT_EQ(MisionManage::_numberMisionDone, 1);
        EXPECT_EQ(store().getInt("PlayerCoins"), 77);
        EXPECT_EQ(store().getInt("12"), 3);
        list();
    }
}

TEST_F(MissionsTest, AClaimPaysOnceHidesItsButtonAndShowsClaimedNextTime) {
    build();
    list();
    struct Case {
        const char* title;
        int coins, gems;
        int countAfter;
    };
    // Claimed in this order; the second claim of a row pays nothing.
    const Case cases[] = {
        {"Mission: Done", 100, 2, 0},
        {"Mission: Done", 0, 0, 0},
        {"Mission: Halfway", 0, 0, 0},  // not finished
        {"Mission: Claimed", 0, 0, 0},
        {"PlayerCoins", 30, 1, 0},  // its texts name the wallet: paid, but no marker overwrites it
        {"PlayerCoins", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const int coins0 = coins(), gems0 = gems();
        MissionInfo* r = row(c.title);
        // Called directly, so it also runs on rows whose claim button is hidden. Paying once must
        // therefore be ensured by the claim itself and not by the button's look.
        r->OnClick();
        EXPECT_EQ(coins() - coins0, c.coins);
        EXPECT_EQ(gems() - gems0, c.gems);
        EXPECT_EQ(GameConstan::getNumberMission(), c.countAfter);
        EXPECT_FALSE(r->btnClaim_On->activeSelf());
    }
    EXPECT_TRUE(GameManage::_isClaim);
    EXPECT_EQ(store().getString("Serve ten"), "Serve ten") << "the claimed marker";
    EXPECT_EQ(finished(local(), "Mission: Done"), 1);
    // For this mission the column is the only record of the claim, as its texts cannot serve as
    // markers.
    EXPECT_EQ(finished(local(), "PlayerCoins"), 1);
    EXPECT_EQ(finished(local(), "Mission: Halfway"), 0);
    // Only two claims paid: 100 and 30 coins, and 2 and 1 gems on top of the 3 a new player has.
    EXPECT_EQ(coins(), 130);
    EXPECT_EQ(gems(), 3 + 3);

    list();
    EXPECT_EQ(look(row("Mission: Done")), "claimed");
    EXPECT_EQ(look(row("PlayerCoins")), "claimed");
    EXPECT_EQ(GameConstan::getNumberMission(), 0);
}

TEST_F(MissionsTest, AMissionClaimedBeforeByItsMarkerPaysNothingWhenTheDatabaseForgotIt) {
    build();
    list();
    row("Mission: Done")->OnClick();
    // A fresh database copy comes with the mission unclaimed again.
    fs::remove(local());
    // The file was deleted behind the game's back, so what it remembers about checking it must go
    // too; the next listing then works from a fresh copy.
    DatabaseFile::forgetChecks();
    const int coins0 = coins();
    list();
    MissionInfo* r = row("Mission: Done");
    // The new copy says unclaimed, so this look comes from the marker stored under "Serve ten".
    EXPECT_EQ(look(r), "claimed");
    r->OnClick();
    EXPECT_EQ(coins(), coins0);
}

TEST_F(MissionsTest, TheListingAndTheClaimUseTheDownloadedDatabaseWhenThereIsOne) {
    const fs::path downloaded =
        useDownloaded({"INSERT INTO MISSION VALUES ('Mission: Fresh', 'Fresh text', 40, 0, 1, 1, 0, 0)"});
    // One row and not five: the downloaded missions replace the packed ones instead of joining
    // them.
    ASSERT_EQ(missions->_Grid->childCount(), 1u);
    EXPECT_EQ(missions->path, downloaded.string());
    row("Mission: Fresh")->OnClick();
    EXPECT_EQ(coins(), 40);
    EXPECT_EQ(finished(downloaded, "Mission: Fresh"), 1);
}

TEST_F(MissionsTest, AMissionTitledWithOnePlainWordCountsAsClaimableAndItsClaimLowersTheCount) {
    useDownloaded({"INSERT INTO MISSION VALUES ('Welcome', 'Hello', 40, 1, 1, 1, 0, 0)"});
    MissionInfo* r = row("Welcome");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(look(r), "claim");
    // "Welcome" is a single word but no setting's name, so it gets its marker and is counted,
    // unlike "PlayerCoins" or "12".
    EXPECT_EQ(GameConstan::getNumberMission(), 1);
    EXPECT_EQ(store().getString("Welcome"), "Welcome");
    r->OnClick();
    EXPECT_EQ(coins(), 40);
    EXPECT_EQ(gems(), 3 + 1);
    EXPECT_EQ(GameConstan::getNumberMission(), 0);
    // The claim stores a second marker under the content text, which keeps the mission claimed in
    // the next listing.
    EXPECT_EQ(store().getString("Hello"), "Hello");
    list();
    EXPECT_EQ(look(row("Welcome")), "claimed");
    EXPECT_EQ(GameConstan::getNumberMission(), 0);
}

TEST_F(MissionsTest, OnlyTextsThatCannotNameAGameSettingServeAsMarkerKeys) {
    // Ordinary phrases pass, and so does one plain word in any case. Empty texts, numbers, joined
    // words, names with digits or '_' and the game's own words are refused, as is anything
    // beginning like the "show ads" keys.
    const std::pair<const char*, bool> cases[] = {
        {"Mission: Warm Welcome", true}, {"A purse of coins", true}, {"", false},          {"12", false},
        {"PlayerCoins", false},          {"numberStar12", false},    {"R3_ChilliUp", false}, {"show ads", false},
        {"show ads VideoEarn1Gem", false},
        // One plain word is no name the game gives a setting, unless it is one of the game's own.
        {"Welcome", true}, {"welcome", true}, {"WELCOME", true}, {"Twitter", false}, {"Levels", false},
        {"Language", false}, {"Version", false},
        // Joined words, digits and '_' are how the game names the rest of its settings.
        {"TutorialUpgrade", false}, {"enableSound", false}, {"CokeUp", false}, {"Pan1", false}, {"-3", false},
        {"1.5", false},
    };
    for (const auto& [text, usable] : cases) EXPECT_EQ(MissionMarker::usable(text), usable) << text;
}

}  // namespace
