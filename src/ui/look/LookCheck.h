#pragma once
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
namespace engine::ui {
class UiSystem;
}

namespace game::look {

// What a player would see wrong with one element of a window.
struct Finding {
    std::string window;
    std::string path;  // from the window's object down
    std::string kind;  // missing-picture, plain-square, cut-text, overlap, hidden, contrast, raw-text, spill,
                       // repeat, empty, bar
    std::string detail;
};

// Looks at what one window draws, as a player does: the draw list of the last layout pass of `ui` and
// the screen drawn from it (once as it is and once without its texts, which shows the pixels behind
// each text). Only what `window` and the objects below it draw is judged.
std::vector<Finding> lookAt(engine::ui::UiSystem& ui, engine::GameObject& window, const std::string& name);

// Looks at each window the screen shows now, as the layers of the window manager stack them (panels,
// windows, tips): a window is judged unless a window drawn after it covers the whole screen (a
// full-screen panel or the dimming behind a dialog), under which a player does not read it.
std::vector<Finding> lookAtScreen(engine::ui::UiSystem& ui);

}  // namespace game::look
