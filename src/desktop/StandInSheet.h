// The --stand-ins mode: draws the stand-in of each sprite path of a list on the reference canvas, with no window,
// and says what each drew.
#pragma once

#include <string>

namespace desk {

class StandInSheet {
public:
    // The paths are read from `listFile`, one a line. Each is drawn alone at `size` canvas units on a software
    // renderer, and a line "<hash of its pixels in hex> <picture|panel> <path>" printed for it (a panel: no rule
    // of the table gives it a picture). With `sheetPng`, all of them are
    // also saved side by side in one picture, in the list's order. 0 when all were drawn, 2 when the list, the
    // fonts or the picture cannot be read or written.
    static int run(const std::string& dataDir, const std::string& listFile, const std::string& sheetPng);

    static constexpr int kWidth = 120, kHeight = 80;  // the kitchen's food pictures
};

}  // namespace desk
