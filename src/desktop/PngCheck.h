// The --check-png mode: reads a PNG back and says its size and whether it is blank.
#pragma once

#include <string>

namespace desk {

class PngCheck {
public:
    // Prints "png <w>x<h> colours <n> dominant <share> <blank|ok>"; 0 when it is not blank, 1 when it is,
    // 2 when it cannot be read.
    static int run(const std::string& file);
};

}  // namespace desk
