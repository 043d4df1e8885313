// The writers of the level database: stars and unlock marks of levels, the developer reset, mission marks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace SQLite {
class Database;
}

class Database {
public:
    // The local database copy's path, set by ConnectDB.
    static inline std::string path;

    // The open procedure, for writing; nullptr (logged) when nothing could be opened.
    static std::shared_ptr<SQLite::Database> ConnectDB();

    // Each gives false, after a log line, when the database did not open or a statement failed.
    static bool update_Star(int level, int star);
    static bool update_Star_unlockl(int level, int star);
    static bool update_unlockl(int level);
    // Levels 1 to 60 back to no stars, locked, except level 1, which stays open.
    static bool ResetDatabase();
    // Marks the missions whose CONTENT equals name as claimed, or as done.
    static bool update_isFinishMission(const std::string& name);
    static bool update_isDoneMission(const std::string& name);
    // Sets CUR_RESULT of the missions whose CONTENT contains content: num plus the kind's increment when
    // content is one of the mission kinds, else 0.
    static bool update_missionCurResult(std::int64_t num, const std::string& content);
};
