// The core test fixture (own content and data folders, fresh settings, captured log) and small level databases.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/SettingsStore.h"
#include "support/Harness.h"

namespace test {

class CoreHarness : public Harness {
protected:
    CoreHarness();
    ~CoreHarness() override;

    plat::SettingsStore& store() { return plat::SettingsStore::current(); }
    // A store opened afresh on the same file: it sees only what was saved.
    std::unique_ptr<plat::SettingsStore> reopenedStore() const;

    std::filesystem::path contentDir() const { return saveDir() / "content"; }
    std::filesystem::path dataDir() const { return saveDir() / "data"; }
};

// A level database in the shape the game reads: every table, rows for levels 1 to `levels`, a marker in
// CUSTOMER_COUNT that tells which file a query read, and statements run after the standard rows.
void writeLevelDatabase(const std::filesystem::path& file, int marker = 11, int levels = 280,
                        const std::vector<std::string>& extraSql = {});
std::string readBytes(const std::filesystem::path& file);

}  // namespace test
