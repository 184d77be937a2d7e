#pragma once
#include <vector>

#include "ui/look/Drawn.h"

namespace game::look {

// The contrast a letter needs against what is under it to read.
constexpr double kReadable = 3.0;

// How one letter of a text is finally drawn, whatever is drawn under it or after it.
struct LetterLook {
    const Ink* ink;
    double ratio = 0;       // the median contrast of its pixels against what is drawn under them
    double faintShare = 0;  // the share of its pixels below kReadable: a stripe of the picture under it
    bool hidden = false;  // it changes no pixel, or what is drawn after it lets no more than a trace through
};

// The letters of a text that show on the screen, with the contrast of each pixel of those not hidden.
struct TextLook {
    const Lettered* text;
    std::vector<LetterLook> letters;
    std::vector<double> ratios;
};

std::vector<TextLook> lookAtLetters(const Drawn& drawn);

}  // namespace game::look
