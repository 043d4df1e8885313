// The desktop program's entry point.
#include "desktop/DesktopOptions.h"

int main(int argc, char** argv) {
    int code = 0;
    auto options = desk::DesktopOptions::parse(argc, argv, code);
    if (!options) return code;
    return 0;
}
