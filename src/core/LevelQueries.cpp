// The level queries: every value is bound, every query goes through the open procedure.
#include "core/LevelQueries.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>

#include "core/DatabaseFile.h"
#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "engine/Engine.h"

namespace {

// A real truncated toward zero, held within the int range.
int truncated(double v) {
    v = std::trunc(v);
    // The clamp has to come before the cast, because converting a double outside the int range is
    // undefined. So 3e9 gives 2147483647 and -2.7 gives -2.
    v = std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
    return static_cast<int>(v);
}

// A whole number of seconds from 5 to 7, for arrival waits the row leaves empty.
float randomArrival() {
    // Without an engine there is no random source, so the shortest wait stands in.
    if (!eng::Engine::exists()) return 5.0f;
    // The upper bound is exclusive, so 8 yields at most 7.
    return static_cast<float>(eng::Engine::get().random().range(5, 8));
}

// Runs one select with its integer keys bound and hands over every row in order.
bool readRows(std::shared_ptr<SQLite::Database> db, std::string_view what, const char* sql,
              std::initializer_list<int> keys, const std::function<void(SQLite::Statement&)>& readRow) {
    return DatabaseFile::run(std::move(db), what, [&](SQLite::Database& conn) {
        SQLite::Statement q(conn, sql);
        // Bind positions count from 1, while getColumn counts from 0.
        int index = 1;
        for (int key : keys) q.bind(index++, key);
        while (q.executeStep()) readRow(q);
    });
}

}  // namespace

LevelQueries& LevelQueries::shared() {
    static LevelQueries queries;
    return queries;
}

// The result may be null, and the loaders hand it on untested; DatabaseFile::run is left to turn
// that into false. The path is set before the open, so it holds a value even when the open fails.
std::shared_ptr<SQLite::Database> LevelQueries::ConnectDB(DatabaseFile::SourceLog log) {
    path = DatabaseFile::localPath().string();
    return DatabaseFile::open(DatabaseFile::Access::Read, log);
}

bool LevelQueries::LoadInfoGameplay(int idLevels) {
    return readRows(ConnectDB(), "LoadInfoGameplay", "select * from GamePlay where LEVELS=?", {idLevels},
                    [](SQLite::Statement& q) {
                        // Columns are read by position out of select *, so the table's column
                        // order is part of this code: a column inserted among them shifts the
                        // fields that come after it.
                        GameSetting::CUS_NUM = q.getColumn(2).getInt();
                        GameSetting::TIME_LEVEL = q.getColumn(1).getInt();
                        GameSetting::TIME_CUS = truncated(q.getColumn(6).getDouble());
                        GameSetting::STAR1 = q.getColumn(3).getInt();
                        GameSetting::STAR2 = q.getColumn(4).getInt();
                        GameSetting::STAR3 = q.getColumn(5).getInt();
                        GameSetting::STAR = q.getColumn(15).getInt();
                        GameSetting::NUM_FOOD = q.getColumn(12).getInt();
                        GameSetting::isFinish = q.getColumn(13).getInt();
                    });
}

bool LevelQueries::LoadTimeCharacterRandom(int idLevels) {
    return readRows(ConnectDB(), "LoadTimeCharacterRandom", "select * from TimeInitCus where LEVELS=?", {idLevels},
                    [](SQLite::Statement& q) {
                        GameSetting::ListTimeCusRandom = {static_cast<float>(q.getColumn(2).getDouble()),
                                                          static_cast<float>(q.getColumn(3).getDouble())};
                    });
}

bool LevelQueries::LoadFood(int idLevels) {
    return readRows(ConnectDB(), "LoadFood", "select * from Food where LEVELS=?", {idLevels}, [](SQLite::Statement& q) {
        GameSetting::FoodID1 = q.getColumn(1).getInt();
        GameSetting::FoodID2 = q.getColumn(2).getInt();
        GameSetting::FoodID3 = q.getColumn(3).getInt();
    });
}

bool LevelQueries::LoadTimeCharacter(int idLevels) {
    return readRows(ConnectDB(), "LoadTimeCharacter", "select * from TimeInitCus where LEVELS=?", {idLevels},
                    [](SQLite::Statement& q) {
                        // The first two columns are not waits: a table of 12 columns gives 10. The
                        // max keeps a narrower table from producing a negative count, which would
                        // become a huge size in the cast.
                        int count = std::max(0, q.getColumnCount() - 2);
                        std::vector<float> waits(static_cast<std::size_t>(count));
                        for (int k = 0; k < count; ++k) {
                            SQLite::Column c = q.getColumn(k + 2);
                            // Drawn afresh on each load, so the same level can get different waits
                            // for its empty columns.
                            waits[static_cast<std::size_t>(k)] =
                                c.isNull() ? randomArrival() : static_cast<float>(c.getDouble());
                        }
                        // Stored only once the row is complete; an exception part way leaves the
                        // old list whole.
                        GameSetting::ListTimeCus = std::move(waits);
                    });
}

std::optional<UpgradeRow> LevelQueries::upgradeRow(int restaurant, int id, int rank, bool* read,
                                                   DatabaseFile::SourceLog log) {
    // Cleared first, so the early return for an unknown restaurant reports that nothing was read.
    if (read) *read = false;
    const RestaurantProfile* profile = RestaurantProfile::of(restaurant);
    if (!profile) return std::nullopt;
    // SQLite cannot bind a table name, so it is joined in as text from the profile; the id and
    // rank stay bound.
    const std::string sql = "select * from " + std::string(profile->upgradeTable) + " where IdProduct=? and Rank=?";
    std::optional<UpgradeRow> found;
    const bool ok = readRows(ConnectDB(log), "upgradeRow", sql.c_str(), {id, rank}, [&](SQLite::Statement& q) {
        found = UpgradeRow{q.getColumn(0).getInt(), q.getColumn(1).getInt(), q.getColumn(2).getInt(),
                           q.getColumn(3).getInt(), q.getColumn(4).getInt(), q.getColumn(5).getString(),
                           q.getColumn(6).getInt()};
    });
    if (read) *read = ok;
    return found;
}

bool LevelQueries::LoadDataUpgrade(int id, int index) {
    std::optional<UpgradeRow> row = upgradeRow(1, id, index);
    if (row) gtri = row->RankValue;
    return row.has_value();
}

// The load's own result is dropped, so a miss returns what an earlier lookup left, perhaps for
// another product; LoadDataUpgrade tells the two cases apart.
int LevelQueries::TimerCook(int id, int index) {
    LoadDataUpgrade(id, index);
    return gtri;
}

bool LevelQueries::LoadDataMission(const std::string& id) {
    return DatabaseFile::run(ConnectDB(), "LoadDataMission", [&](SQLite::Database& db) {
        SQLite::Statement q(db,
                            "select CUR_RESULT from MISSION where CONTENT like ? order by FINISH_RESULT desc limit 1");
        // The wildcards are part of the bound value, since a placeholder inside quotes would be
        // plain text. A % or _ within id also acts as a wildcard, and LIKE ignores ASCII case by
        // default.
        q.bind(1, "%" + id + "%");
        while (q.executeStep()) CurResultNumber = q.getColumn(0).getInt();
    });
}

int LevelQueries::GetCurResult(const std::string& id) {
    LoadDataMission(id);
    return CurResultNumber;
}
