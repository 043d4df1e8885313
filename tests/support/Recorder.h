// A component that writes every hook it receives into a shared journal, for order tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"

namespace test {

using Journal = std::vector<std::string>;

// Turns engine hooks and named calls into "label:event" lines in a journal that several recorders
// can share, so one list shows the order of events across objects. Everything is written through
// note. Updates are also counted and their frame time kept, since just the first one is written.
class Recorder : public eng::Behaviour<Recorder> {
public:
    Recorder() = default;
    Recorder(std::shared_ptr<Journal> journal, std::string label) : journal_(std::move(journal)), label_(std::move(label)) {}

    bool call(std::string_view method, const eng::Arg& arg) override {
        // Built at the first call and shared by all recorders, which is why the instance is passed
        // in with each call.
        static const eng::MethodTable<Recorder> table{{"Ping", &Recorder::Ping}, {"Count", &Recorder::Count}};
        return table.call(*this, method, arg);
    }
    void Ping() { note("Ping"); }
    void Count(int n) { note("Count " + std::to_string(n)); }

    int updates = 0;
    // Negative until the first update, so a test can tell that none has run.
    float lastDelta = -1;
    eng::Ref<eng::GameObject> link;  // a reference that copies remap
    void remapRefs(eng::RefRemap& r) override { r(link); }

protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override;
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const std::string& what) {
        // A default-constructed recorder has no journal and stays silent.
        if (journal_) journal_->push_back(label_ + ":" + what);
    }
    // Shared ownership keeps the journal alive for hooks that arrive late, such as destroy.
    std::shared_ptr<Journal> journal_;
    std::string label_;
};

}  // namespace test
