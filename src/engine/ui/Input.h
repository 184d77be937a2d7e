#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/EventHandlers.h"

namespace engine::ui {

struct InputEvent {
    enum class Kind { Down, Move, Up, Scroll, KeyPress, TextEntry, Click };
    Kind kind = Kind::Move;
    int pointer = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};  // scroll amount
    Key key = Key::None;
    std::string text;  // typed text, or the object path of a click

    static InputEvent at(Kind kind, int pointer, glm::vec2 position, glm::vec2 delta = {0, 0}) {
        InputEvent e;
        e.kind = kind;
        e.pointer = pointer;
        e.position = position;
        e.delta = delta;
        return e;
    }
};

// Pointer and key input for the UI, injected by tests, by a device layer or by an input script of
// the run; the event system takes it at the start of each frame. Positions are screen pixels from
// the lower-left corner.
class Input {
public:
    static Input& current();

    void pointerDown(glm::vec2 position, int pointer = 0);
    void pointerMove(glm::vec2 position, int pointer = 0);
    void pointerUp(glm::vec2 position, int pointer = 0);
    void scroll(glm::vec2 position, glm::vec2 delta);
    void key(Key key);
    void text(std::string utf8);
    void push(InputEvent event) { queue_.push_back(std::move(event)); }

    // A script: a JSON list of steps, each due at a frame counted from the first frame after loading:
    // {"frame": 3, "down": [x, y]} (also "move", "up"), {"frame": 4, "click": "UIRoot/Canvas/Button"},
    // {"frame": 5, "scroll": [x, y, dx, dy]}, {"frame": 6, "text": "abc"}, {"frame": 7, "key": "Return"}.
    // Throws EngineError naming the step when one is malformed.
    void loadScript(std::string_view json, const std::string& name);
    bool scriptDone() const { return script_.empty(); }

    // Used by the event system: moves the due script steps into the queue, then hands the queue over.
    std::vector<InputEvent> take();
    // Whether `key` was released in the input of this frame (a key event is a press and its release).
    bool GetKeyUp(Key key) const;
    // Whether the pointer is held down after the input taken this frame, and where it was last seen.
    bool GetMouseButton(int pointer = 0) const;
    glm::vec2 mousePosition(int pointer = 0) const;
    // How far the primary pointer moved in the input taken this frame (zero while it is not held).
    glm::vec2 pointerMovement() const { return movement_; }
    // The pointer-movement axes of a frame: that movement at a tenth of an axis unit per pixel.
    static constexpr float kAxisPerPixel = 0.1f;
    glm::vec2 pointerAxes() const { return movement_ * kAxisPerPixel; }

private:
    struct Step {
        std::int64_t frame;
        InputEvent event;
    };
    std::deque<InputEvent> queue_;
    std::deque<Step> script_;
    std::vector<Key> released_;
    struct Pointer {
        bool held = false;
        glm::vec2 position{0.0f};
    };
    std::map<int, Pointer> pointers_;
    glm::vec2 movement_{0.0f};
    std::int64_t frame_ = 0;
};

Key keyByName(std::string_view name);

}  // namespace engine::ui
