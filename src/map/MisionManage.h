// The missions popup: lists the missions of the level database, each with its rewards and its claim.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "map/MissionInfo.h"

class MisionManage : public eng::Behaviour<MisionManage> {
public:
    // The claimable count read when the popup opens and after each listing.
    static inline int _numberMisionDone = 0;

    // One row of the MISSION table.
    struct Mission {
        std::string title, content;
        int coins = 0, gems = 0, current = 0, target = 0, isFinish = 0;
    };

    // The row template and the parent that lays the rows out.
    eng::Ref<eng::GameObject> _misson;
    eng::Ref<eng::GameObject> _Grid;
    // The database file the listing read, and the row made last.
    std::string path;
    eng::Ref<MissionInfo> _info;

    // Rebuilds the rows from the level database the open procedure chooses (the downloaded copy when present).
    void LoadInfoMission();
    // The MISSION rows in the order the database returns them; none when it cannot be read.
    static std::vector<Mission> readMissions(std::string& path);

    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;

private:
    void addRow(const Mission& m);
};
