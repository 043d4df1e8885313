// The social panel: hides what a login would show.
#include "core/FacebookMan.h"

#include "engine/MethodTable.h"
#include "engine/RefRemap.h"

// Hides both panel objects when the component starts, skipping a reference that yields no object;
// login and logout can still be called by name but do nothing.
void FacebookMan::start() {
    if (eng::GameObject* o = rewardFB.get()) o->setActive(false);
    if (eng::GameObject* o = LoginBtn.get()) o->setActive(false);
}

bool FacebookMan::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<FacebookMan> table{{"loginFB", &FacebookMan::loginFB},
                                                     {"logoutFB", &FacebookMan::logoutFB}};
    // A name the table does not know goes on to the base class.
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void FacebookMan::remapRefs(eng::RefRemap& r) {
    r(LoginBtn);
    r(rewardFB);
}
