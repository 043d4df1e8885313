// The upgrade screen fixture: the shipped level database, fresh settings, every upgrade field at the main menu's 1.
#pragma once

#include <string>
#include <string_view>

#include "core/CoreHarness.h"
#include "upgrades/UpgradePopup.h"
#include "upgrades/UpgradeTile.h"

namespace test {

class UpgradeFixture : public CoreHarness {
protected:
    UpgradeFixture();
    ~UpgradeFixture() override;

    // Loads restaurant r's upgrade screen with level `level` selected and runs its first frame.
    void openScreen(int restaurant, int level);
    // The tile of a product by its enumeration name ("Round_Pan"), shown or not.
    UpgradeTile* tile(std::string_view product);
    UpgradePopup* popup();
    bool shown(std::string_view path) const;
    std::string text(std::string_view path) const;
    // Taps the tile's object and lets the popup slide in.
    bool pressTile(std::string_view product);
    void setWallet(int coins, int gems);
};

}  // namespace test
