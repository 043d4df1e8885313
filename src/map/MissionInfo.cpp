// A mission row's claim.
#include "map/MissionInfo.h"

#include <charconv>

#include "core/Database.h"
#include "core/GameConstan.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"
#include "level/GameManage.h"
#include "map/MissionMarker.h"
#include "platform/Log.h"

namespace {

// The number a reward text shows; 0 for text that is not one.
int rewardOf(const eng::Ref<eng::Text>& text) {
    const eng::Text* t = text.get();
    if (!t) return 0;
    int value = 0;
    const char* end = t->text.data() + t->text.size();
    auto [at, error] = std::from_chars(t->text.data(), end, value);
    // The whole text has to be a number that fits an int: "50" gives 50, while "50x" stops before
    // the end and gives 0.
    return error == std::errc{} && at == end ? value : 0;
}

}  // namespace

void MissionInfo::OnClick() {
    const std::string content = txtMissionContent.get() ? txtMissionContent->text : std::string();
    // The flag stops a second press on this row; the marker stops a row whose mission text was
    // already claimed elsewhere, such as a second row with the same text.
    if (!claimable || MissionMarker::stored(content)) return;
    // Cleared before anything is paid, so another click returns at the test above.
    claimable = false;
    if (eng::GameObject* o = btnClaim_On.get()) o->setActive(false);
    if (eng::GameObject* o = imgComplete.get()) o->setActive(true);

    plat::Log::info("what's Name Missios :" + content + ":");
    // The listing looks for this marker, so the mission comes back as claimed whatever the
    // database says.
    MissionMarker::store(content);
    // Both rewards are read back from the row's texts, so what is shown is what is paid; txtXP
    // holds the gems.
    GameConstan::AddGem(rewardOf(txtXP));
    GameConstan::AddCoin(rewardOf(txtCoins));
    Database::update_isFinishMission(content);
    // Only a row that raised the count lowers it.
    if (counted) GameConstan::setNumberMission(-1);
    // TopBarMap's update tests this flag and then rereads the coins and gems it shows.
    GameManage::_isClaim = true;
}

bool MissionInfo::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<MissionInfo> table{{"OnClick", &MissionInfo::OnClick},
                                                     {"ClaimMission", &MissionInfo::ClaimMission}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void MissionInfo::remapRefs(eng::RefRemap& r) {
    r(txtMissionName);
    r(txtMissionContent);
    r(txtCoins);
    r(txtXP);
    r(imgComplete);
    r(btnClaim_On);
    r(btnClaim_Off);
}
