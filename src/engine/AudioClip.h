// A sound by resource path and its length; sources and backends share it by pointer.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace eng {

struct AudioClip {
    std::string path;
    float duration = 0;  // seconds

    // The last part of the path, as the clip's own name.
    std::string_view name() const {
        std::string_view p = path;
        auto slash = p.rfind('/');
        return slash == std::string_view::npos ? p : p.substr(slash + 1);
    }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
