#pragma once

// How to bring each screen and window on show, for the gallery and for the test of all layouts.
//
// Every registered window is a showcase by itself: it is opened with no record, under the letter that its
// name suggests. Add an entry for a window that needs more, for a screen, or for a further state worth
// looking at.

#include <functional>
#include <string>
#include <vector>

#include "app/driver.h"

namespace app {

using Step = std::function<void(Driver&)>;

struct Showcase {
    std::string name;    // the class name; a further state adds "-" and a word
    std::string sample;  // the letter of the sample host to start; empty for the puzzle
    // Starts on the first screen, logged in, with the windows that opened by themselves closed.
    Step show;
    double settleSeconds = 2.5;  // to wait afterwards
};

using Showcases = std::vector<Showcase>;

Showcases AllShowcases();

// Runs the program in a data folder of its own, brings the showcase on show and calls `look`. Returns what a
// player would frown at: the errors in the log, and the faults of LayoutFaults.
std::vector<std::string> VisitShowcase(const Showcase& showcase, glm::ivec2 screenSize,
                                       const Step& look = {});

// Of what is visible now: missing glyphs, texts that are too small or overflow their boxes, and buttons that
// are too small, off the screen or under a banner or native advert.
std::vector<std::string> LayoutFaults();

}  // namespace app
