// The level, arrival, food, upgrade-rank and mission-progress reads, in one object that lives for the process.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/DatabaseFile.h"
#include "core/UpgradeRow.h"

namespace SQLite {
class Database;
}

class LevelQueries {
public:
    static LevelQueries& shared();
    // Set when a map's level list first runs (`LoadData::instance`); it answers for the rest of the process.
    static inline LevelQueries* published = nullptr;

    // The local database copy's path, set by ConnectDB.
    std::string path;
    // Result of the latest upgrade-rank read; kept when a read finds no row.
    int gtri = 0;
    // Result of the latest mission-progress read.
    int CurResultNumber = 0;

    // The open procedure, for reading; nullptr (logged) when nothing could be opened.
    std::shared_ptr<SQLite::Database> ConnectDB(DatabaseFile::SourceLog log = DatabaseFile::SourceLog::Quiet);

    // Each reads the rows of level idLevels into the run-time record: the last row wins, and with no row (or no
    // database) the record keeps its values. False when the database did not open or a statement failed.
    bool LoadInfoGameplay(int idLevels);
    bool LoadTimeCharacterRandom(int idLevels);
    bool LoadFood(int idLevels);
    bool LoadTimeCharacter(int idLevels);

    // The row of product id at rank in restaurant 1 to 7's upgrade table; empty with no row, no database or
    // a restaurant outside 1 to 7. The table's name comes from the restaurant's profile. `read`, when given,
    // tells whether the table could be read at all (a missing row is a read; a database that did not open is not).
    // `log` makes the open say which file it reads.
    std::optional<UpgradeRow> upgradeRow(int restaurant, int id, int rank, bool* read = nullptr,
                                         DatabaseFile::SourceLog log = DatabaseFile::SourceLog::Quiet);

    // RankValue of product id at rank index in restaurant 1's Upgrade table; the previous result with no row.
    int TimerCook(int id, int index);
    bool LoadDataUpgrade(int id, int index);

    // CUR_RESULT of the mission whose CONTENT contains id and whose FINISH_RESULT is highest.
    bool LoadDataMission(const std::string& id);
    int GetCurResult(const std::string& id);
};
