// Cross-promotion links.
#include "core/MyCrossPromote.h"

#include "core/GameSetting.h"
#include "engine/MethodTable.h"
#include "platform/LinkOpener.h"
#include "platform/Reachability.h"

void MyCrossPromote::start() {
    // Only a complete lack of connection counts here: mobile data passes as internet, unlike in
    // InternetChecker.
    if (plat::Reachability::internetReachability() == plat::NetworkReachability::NotReachable)
        GameSetting::showNoInternetPopup();
}

void MyCrossPromote::cross1() { plat::LinkOpener::open(url1); }
void MyCrossPromote::cross2() { plat::LinkOpener::open(url2); }
void MyCrossPromote::cross3() { plat::LinkOpener::open(url3); }

bool MyCrossPromote::call(std::string_view method, const eng::Arg& arg) {
    // The strings are the names by which callers reach the three links. The base class is asked
    // only when the table does not handle the name.
    static const eng::MethodTable<MyCrossPromote> table{
        {"cross1", &MyCrossPromote::cross1},
        {"cross2", &MyCrossPromote::cross2},
        {"cross3", &MyCrossPromote::cross3},
    };
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
