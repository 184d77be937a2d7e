#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Bitmap.h"
#include "engine/ui/Rect.h"
#include "ui/look/Marks.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
namespace engine::ui {
struct DrawItem;
class Text;
class UiSystem;
}  // namespace engine::ui

namespace game::look {

// One element a window shows, in drawing order.
struct Shown {
    const engine::ui::DrawItem* item;
    std::size_t order;
    std::string path;
    Rect seen;  // what is left of it on the screen after the masks
};

// Where an element tells what it tells: a text over its letters (not over the box it may fill), anything
// else over what is left of it on the screen.
Rect toldPlace(const Shown& o);

// A text the window shows, with its letters.
struct Lettered {
    const Shown* s;
    const engine::ui::Text* text;
    std::vector<Ink> ink;
    Rect all;  // around every letter
};

// Part of the screen drawn again.
struct Region {
    engine::ui::Bitmap pixels;
    Rect at;  // on the screen, whole pixels
    glm::vec3 colour(int x, int y) const {
        return pixelAt(pixels, x - static_cast<int>(at.x), y - static_cast<int>(at.y));
    }
};

// What one window draws: the elements of the last layout pass's draw list that lie below the window's
// object, the screen drawn from that list (once as it is and once with every text clear, which shows the
// pixels behind each text), and the window's frame. Every rule of the look check reads it.
class Drawn {
public:
    Drawn(engine::ui::UiSystem& ui, engine::GameObject& window, std::string name);

    const std::string& name() const { return name_; }
    engine::GameObject& window() const { return window_; }
    engine::Engine& engine() const;
    const std::vector<Shown>& shown() const { return shown_; }
    // Elements of a shown part that a mask of the window cuts away wholly (a row scrolled out of its list).
    const std::vector<Shown>& maskedAway() const { return maskedAway_; }
    const std::vector<Lettered>& texts() const { return texts_; }
    const Rect& screen() const { return screen_; }
    // The sheet a dialog puts everything on (its child "Frame"), else the screen; its path, or empty.
    const Rect& frame() const { return frame_; }
    const std::string& framePath() const { return framePath_; }
    const engine::ui::Bitmap& picture() const { return picture_; }
    const engine::ui::Bitmap& behind() const { return behind_; }

    // An object's path from the window's object down, as findings name it.
    std::string pathOf(const engine::GameObject& go) const;
    // A clip narrower than the screen: a mask of the window (a scrolled list) cuts what it holds on purpose.
    bool isMasked(const Rect& clip) const;
    // The sprite fills its rectangle (its rim's smoothing and rounded corners aside) with one colour.
    bool isPlainSprite(const std::string& name) const;
    // No pixel of the sprite outside the circle its rectangle holds shows.
    bool isRoundPicture(const std::string& name) const;
    // What a player reads or recognises: a text with letters or figures, or a picture (an image with a
    // sprite that is not one plain colour, or a texture).
    bool tellsSomething(const Shown& o) const;
    // The part of the screen drawn again as the screen is drawn now (a rule changes an element's colour
    // before, to see what it changes), up to the element of drawing order `upTo`.
    Region drawAgain(const Rect& region, std::size_t upTo = SIZE_MAX) const;

private:
    void collect(engine::ui::UiSystem& ui);
    void draw(engine::ui::UiSystem& ui);
    void findFrame();
    const engine::ui::Bitmap& base() const;

    engine::ui::UiSystem& ui_;
    engine::GameObject& window_;
    std::string name_;
    std::string prefix_;  // of every object's path, up to the window's parent
    std::vector<Shown> shown_, maskedAway_;
    std::vector<Lettered> texts_;
    engine::ui::Bitmap picture_, behind_;
    mutable std::optional<engine::ui::Bitmap> base_;
    Rect screen_, frame_;
    std::string framePath_;
    mutable std::map<std::string, bool> plainSprites_, roundSprites_;
};

}  // namespace game::look
