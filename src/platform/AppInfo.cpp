// The application's version text.
#include "platform/AppInfo.h"

namespace plat {

const std::string& AppInfo::version() {
    static const std::string text = "1.0.0";
    return text;
}

}  // namespace plat
