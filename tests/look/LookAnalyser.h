#pragma once
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
namespace engine::ui {
class UiSystem;
}

namespace look {

// What a player would see wrong with one element of a window.
struct Finding {
    std::string window;
    std::string path;  // from the window's object down
    std::string kind;  // missing-picture, plain-square, cut-text, overlap, contrast, raw-text, spill, repeat
    std::string detail;
};

// Looks at what one window draws, as a player does: the draw list of the last layout pass of `ui` and
// the screen drawn from it (once as it is and once without its texts, which shows the pixels behind
// each text). Only what `window` and the objects below it draw is judged.
std::vector<Finding> lookAt(engine::ui::UiSystem& ui, engine::GameObject& window, const std::string& name);

}  // namespace look
