#pragma once
#include <string>
#include <vector>

#include "ui/look/Drawn.h"
#include "ui/look/Letters.h"
#include "ui/look/LookCheck.h"

// The rules of the look check, one file for each kind of finding; `lookAt` runs them in this order.
namespace game::look {

// The findings of one window.
class Findings {
public:
    explicit Findings(const Drawn& drawn) : drawn_(drawn) {}
    void add(const Shown& s, std::string kind, std::string detail) {
        add(s.path, std::move(kind), std::move(detail));
    }
    void add(std::string path, std::string kind, std::string detail) {
        list_.push_back({drawn_.name(), std::move(path), std::move(kind), std::move(detail)});
    }
    std::vector<Finding> take() { return std::move(list_); }

private:
    const Drawn& drawn_;
    std::vector<Finding> list_;
};

// missing-picture: a component that could not be made, a sprite or texture the sample lacks.
void findMissingPictures(const Drawn& drawn, Findings& out);
// plain-square: a picture of one colour where a picture belongs.
void findPlainSquares(const Drawn& drawn, Findings& out);
// cut-text: a text cut by its box or by the mask that clips it.
void findCutTexts(const Drawn& drawn, Findings& out);
// raw-text: placeholders, language keys, nil and NaN.
void findRawTexts(const Drawn& drawn, Findings& out);
// spill: what lies past the screen, outside the window's frame or its pop-up's plate, or out of its row.
void findSpills(const Drawn& drawn, Findings& out);
// hidden: letters that something drawn after them covers.
void findHiddenTexts(const Drawn& drawn, const std::vector<TextLook>& looks, Findings& out);
// contrast: letters that do not stand out from the pixels under them.
void findFaintTexts(const Drawn& drawn, const std::vector<TextLook>& looks, Findings& out);
// overlap: letters over letters, pictures over letters, pictures over pictures of a row.
void findOverlaps(const Drawn& drawn, Findings& out);
// repeat: rows of one list with one title.
void findRepeats(const Drawn& drawn, Findings& out);
// empty: lists without rows, rows floating in their place, boxes and sheets with nothing in them.
void findEmptyPlaces(const Drawn& drawn, Findings& out);
// empty: rows, columns and values the data did not reach.
void findEmptyRows(const Drawn& drawn, Findings& out);
// empty: buttons without a word or picture.
void findBareButtons(const Drawn& drawn, Findings& out);
// bar (and empty): bars whose drawn fill does not follow their value or the figure beside them.
void findBars(const Drawn& drawn, Findings& out);

}  // namespace game::look
