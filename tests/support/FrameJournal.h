// A journal whose lines carry the frame they were written in ("A@30"), for timing tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace test {

using Journal = std::vector<std::string>;

struct FrameJournal {
    Journal lines;
    void note(const std::string& what) {
        lines.push_back(what + "@" + std::to_string(eng::Engine::get().time().frameCount));
    }
};

using FrameJournalPtr = std::shared_ptr<FrameJournal>;

}  // namespace test
