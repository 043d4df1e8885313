// Facts about the application itself.
#pragma once

#include <string>

namespace plat {

class AppInfo {
public:
    // The application's version text, e.g. "1.0.0".
    static const std::string& version();
};

}  // namespace plat
