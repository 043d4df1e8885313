// The cross-promotion run counter.
#include "core/showCrossPromo.h"

#include "core/SettingsStoreX.h"
#include "platform/SettingsStore.h"

// Saves the stored count one higher, then tests the value it read, so 99 read means the 100th run.
void showCrossPromo::start() {
    const int n = SettingsStoreX::GetInt("myCrossy", 0);
    plat::SettingsStore::current().setInt("myCrossy", n + 1);
    if (n == 99 || n == 149 || n == 199 || n == 249 || n == 299)
        if (eng::GameObject* p = panel.get()) p->setActive(true);
}
