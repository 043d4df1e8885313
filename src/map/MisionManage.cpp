// The missions popup's listing.
#include "map/MisionManage.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "core/DatabaseFile.h"
#include "core/GameConstan.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/RefRemap.h"
#include "engine/Tween.h"
#include "map/MissionMarker.h"
#include "platform/Log.h"

namespace {

// Fills the missions popup from the MISSION table. Each opening empties the grid, reads the rows
// and clones the template once per row, leaving a claim button or the claimed mark on missions
// that reached their target. Marker keys in the settings remember which missions were already
// counted or claimed, so a new listing neither counts nor offers them twice. MissionInfo takes
// over from there and uses the flags set here when its row is claimed.
void show(const eng::Ref<eng::GameObject>& object, bool on) {
    if (eng::GameObject* o = object.get()) o->setActive(on);
}

}  // namespace

void MisionManage::onEnable() {
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
    eng::Tween::scale(gameObject(), eng::Vec3::one(), 0.3f).setEase(eng::Ease::OutBack).setRealTime();
    _numberMisionDone = GameConstan::getNumberMission();
    LoadInfoMission();
}

std::vector<MisionManage::Mission> MisionManage::readMissions(std::string& path) {
    std::vector<Mission> rows;
    path = DatabaseFile::choose().path.string();
    DatabaseFile::run(DatabaseFile::open(DatabaseFile::Access::Read), "LoadInfoMission", [&](SQLite::Database& db) {
        SQLite::Statement q(db, "select * from MISSION");
        // Columns are taken by position, in the order of Mission's members: 0 title, 1 content, 2
        // coins, 3 gems, 4 current, 5 target, 6 isFinish. Reordering the table or the struct alone
        // would shift the values.
        while (q.executeStep())
            rows.push_back({q.getColumn(0).getString(), q.getColumn(1).getString(), q.getColumn(2).getInt(),
                            q.getColumn(3).getInt(), q.getColumn(4).getInt(), q.getColumn(5).getInt(),
                            q.getColumn(6).getInt()});
    });
    return rows;
}

void MisionManage::LoadInfoMission() {
    eng::Engine& engine = eng::Engine::get();
    if (eng::GameObject* grid = _Grid.get())
        for (std::size_t i = 0; i < grid->childCount(); ++i) {
            plat::Log::info("da ton tai roi -------------");
            engine.destroy(grid->child(i));
        }
    for (const Mission& m : readMissions(path)) addRow(m);
    // Read again because addRow may have raised the count since onEnable read it.
    _numberMisionDone = GameConstan::getNumberMission();
    plat::Log::info("show mission number done " + std::to_string(_numberMisionDone));
}

void MisionManage::addRow(const Mission& m) {
    const eng::GameObject* original = _misson.get();
    eng::GameObject* grid = _Grid.get();
    if (!original || !grid) return;
    eng::GameObject* row = eng::Engine::get().instantiate(*original, grid);
    row->transform().localScale = eng::Vec3::one();
    row->setActive(true);
    MissionInfo* info = row->getComponent<MissionInfo>();
    // Assigned before the null test, so a template without a MissionInfo leaves this empty and its
    // row visible with the template's own content.
    _info = info;
    if (!info) return;
    if (eng::Text* t = info->txtMissionName.get()) t->setText(m.title);
    if (eng::Text* t = info->txtMissionContent.get()) t->setText(m.content);
    if (eng::Text* t = info->txtCoins.get()) t->setText(m.coins);
    if (eng::Text* t = info->txtXP.get()) t->setText(m.gems);
    // Only a title that may serve as a key keeps the count; the row's claim lowers it again.
    info->counted = MissionMarker::usable(m.title);
    // A mission at 3 of 5 keeps the buttons as the template has them; at 5 of 5 or beyond it goes
    // on to the claim.
    if (m.current < m.target) return;
    // Either record is enough. The marker lives in the settings, so a claimed mission stays
    // claimed even when the database read here still has isFinish at 0.
    if (m.isFinish == 1 || MissionMarker::stored(m.content)) {
        show(info->btnClaim_Off, false);
        show(info->btnClaim_On, false);
        show(info->imgComplete, true);
        return;
    }
    show(info->btnClaim_Off, false);
    show(info->btnClaim_On, true);
    info->claimable = true;
    // The title's marker makes the count rise once per mission: the first listing stores it and
    // adds 1, later listings find it and add nothing.
    if (info->counted && !MissionMarker::stored(m.title)) {
        MissionMarker::store(m.title);
        GameConstan::setNumberMission(1);
    }
}

void MisionManage::remapRefs(eng::RefRemap& r) {
    r(_misson);
    r(_Grid);
    r(_info);
}
