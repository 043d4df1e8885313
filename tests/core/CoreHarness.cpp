// The core test fixture and the small level databases the tests read.
#include "CoreHarness.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <fstream>
#include <sstream>

#include "core/DatabaseFile.h"
#include "core/GameConstan.h"
#include "map/TopBarMap.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace test {

// Gives each core test its own content and data folders under the harness's save folder, and
// builds the small level databases that the tests read. The constructor creates the folders before
// pointing the paths and a fresh settings store at them, then resets state that outlives a fixture
// object: the captured log, the remembered database checks, the database name and a notification
// flag. writeLevelDatabase builds a file from nothing, with a marker that later tells which file a
// query read. readBytes lets a test compare or alter whole files.
CoreHarness::CoreHarness() {
    std::filesystem::create_directories(contentDir());
    std::filesystem::create_directories(dataDir());
    plat::Paths::setDataPath(contentDir());
    plat::Paths::setPersistentDataPath(dataDir());
    plat::SettingsStore::setCurrent(std::make_unique<plat::SettingsStore>(dataDir() / "settings.db"));
    plat::Log::setQuiet(true);
    plat::Log::startCapture();
    plat::Log::clearCapture();
    DatabaseFile::forgetChecks();
    // A test may change this static name, so it is set back before each test, not after.
    GameConstan::dataName = "Skilloro5.db";
    TopBarMap::notificationHeart = false;
}

// The harness resets the store and the data folder after its engine is gone.
CoreHarness::~CoreHarness() {
    plat::Paths::setDataPath({});
    plat::Log::stopCapture();
    DatabaseFile::forgetChecks();
}

std::unique_ptr<plat::SettingsStore> CoreHarness::reopenedStore() const {
    return std::make_unique<plat::SettingsStore>(dataDir() / "settings.db");
}

void writeLevelDatabase(const std::filesystem::path& file, int marker, int levels,
                        const std::vector<std::string>& extraSql) {
    // The tables are created without IF NOT EXISTS, so a file left from an earlier call would make
    // the first CREATE TABLE throw.
    std::filesystem::remove(file);
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // An exception before commit() rolls everything back. The extra statements run inside this
    // transaction too, so they must not begin or commit one themselves.
    SQLite::Transaction transaction(db);
    // Only the positions the game reads carry values; C-named columns fill the positions nothing reads.
    db.exec(
        "CREATE TABLE GamePlay (LEVELS INTEGER, LEVEL_TIME INTEGER, CUSTOMER_COUNT INTEGER, STAR1_GOAL INTEGER,"
        " STAR2_GOAL INTEGER, STAR3_GOAL INTEGER, CUSTOMER_TIME REAL, C7, C8, C9, C10, C11, ORDER_KINDS INTEGER,"
        " GOAL_TYPE INTEGER, C14, STAR INTEGER, UNLOCK INTEGER)");
    db.exec("CREATE TABLE TimeInitCus (LEVELS INTEGER, C1, ARRIVAL_MIN REAL, ARRIVAL_MAX REAL)");
    db.exec("CREATE TABLE Food (LEVELS INTEGER, FOOD1 INTEGER, FOOD2 INTEGER, FOOD3 INTEGER)");
    for (const char* t : {"Upgrade", "UpgradeRestaurant2", "UpgradeRestaurant3", "UpgradeRestaurant4",
                          "UpgradeRestaurant5", "UpgradeRestaurant6", "UpgradeRestaurant7"}) {
        db.exec(std::string("CREATE TABLE ") + t +
                " (IdProduct INTEGER, Rank INTEGER, RankValue INTEGER, PriceCoin INTEGER, LevelUnlock INTEGER,"
                " ItemName TEXT, PriceGem INTEGER)");
        for (int id = 1; id <= 2; ++id)
            for (int rank = 1; rank <= 3; ++rank) {
                SQLite::Statement q(db, std::string("INSERT INTO ") + t + " VALUES (?, ?, ?, 100, 1, 'Item', 0)");
                q.bind(1, id);
                q.bind(2, rank);
                // RankValue falls as the rank rises: 7, 6 and 5 for ranks 1, 2 and 3.
                q.bind(3, 8 - rank);
                q.exec();
            }
    }
    db.exec(
        "CREATE TABLE MISSION (TITLE TEXT, CONTENT TEXT, COIN_REWARD INTEGER, GEM_REWARD INTEGER,"
        " CUR_RESULT INTEGER, FINISH_RESULT INTEGER, IS_FINISH INTEGER, IS_DONE INTEGER)");
    SQLite::Statement level(db, "INSERT INTO GamePlay VALUES (?, ?, ?, ?, ?, ?, 25.5, 0, 0, 0, 0, 0, 5, ?, 0, 1, 0)");
    SQLite::Statement arrival(db, "INSERT INTO TimeInitCus VALUES (?, 0, 4.5, 8.25)");
    SQLite::Statement food(db, "INSERT INTO Food VALUES (?, 1, 2, 1)");
    for (int n = 1; n <= levels; ++n) {
        level.bind(1, n);
        level.bind(2, 100 + n);
        level.bind(3, marker);
        level.bind(4, 10 + n);
        level.bind(5, 20 + n);
        level.bind(6, 30 + n);
        // The seventh parameter lands in GOAL_TYPE and cycles through 1 to 15: level 1 gets 2,
        // level 14 gets 15 and level 15 gets 1.
        level.bind(7, 1 + n % 15);
        level.exec();
        // A statement that has run must be reset before it takes new bindings for the next level.
        level.reset();
        arrival.bind(1, n);
        arrival.exec();
        arrival.reset();
        food.bind(1, n);
        food.exec();
        food.reset();
    }
    for (const std::string& sql : extraSql) db.exec(sql);
    transaction.commit();
}

// Binary mode keeps the bytes exact. A missing file gives an empty string, just as an empty file
// does.
std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace test
