// Reader of XML property lists: the root dictionary with its values usable through their text forms.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/PlistValue.h"

namespace plat {

class PropertyList {
public:
    // Deeper nesting than this is refused as bad input.
    static constexpr int kMaxDepth = 64;

    // Parses a document whose root is a dictionary (inside <plist> or bare). Bad input gives nothing and, when
    // asked, a description of the fault in *error.
    static std::optional<PlistDict> parse(std::string_view xml, std::string* error = nullptr);

    // The text form of dict[key], or fallback when the key is absent.
    static std::string textOf(const PlistDict& dict, std::string_view key, std::string_view fallback = {});
};

}  // namespace plat
