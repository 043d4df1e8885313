// The desktop program's entry point.
#include "desktop/DesktopApp.h"
#include "desktop/DesktopOptions.h"
#include "desktop/PngCheck.h"
#include "desktop/StandInSheet.h"

int main(int argc, char** argv) {
    int code = 0;
    auto options = desk::DesktopOptions::parse(argc, argv, code);
    if (!options) return code;
    if (!options->checkPng.empty()) return desk::PngCheck::run(options->checkPng);
    if (!options->standIns.empty())
        return desk::StandInSheet::run(options->dataDir, options->standIns, options->standInSheet);
    desk::DesktopApp app(std::move(*options));
    return app.run();
}
