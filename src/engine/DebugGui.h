#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Engine.h"
#include "engine/GuiStyle.h"

namespace engine {

// The immediate-mode debug panel: code declares its controls anew each frame and a button reports
// whether it was pressed. Headless there is nothing to see; the controls of a frame are recorded so
// tests and logs can read them, and a test presses a button by its label for the next frame that
// declares it.
class DebugGui : public Facility {
public:
    struct Control {
        enum class Kind { Area, ScrollView, Button, Label };
        Kind kind;
        std::string label;
        glm::vec2 position{0.0f};
        glm::vec2 size{0.0f};
        GuiStyle style{};
    };

    explicit DebugGui(Engine& engine) : engine_(engine) {}
    static DebugGui& of(Engine& engine) { return engine.facility<DebugGui>(); }

    void BeginArea(glm::vec2 position, glm::vec2 size);
    void EndArea() {}
    // The scroll position after this frame's input (headless: unchanged).
    glm::vec2 BeginScrollView(glm::vec2 scrollPosition);
    void EndScrollView() {}
    void Label(std::string_view text, const GuiStyle& style = {});
    // True in the frame a press of this label is taken.
    bool Button(std::string_view label);

    // Presses the next button declared with this label.
    void press(std::string label) { presses_.push_back(std::move(label)); }
    // The controls declared in the current frame, or in the last frame that declared any.
    const std::vector<Control>& controls() const { return frameControls_; }

private:
    void record(Control control);

    Engine& engine_;
    std::int64_t frame_ = -1;
    std::vector<Control> frameControls_;
    std::vector<std::string> presses_;
};

}  // namespace engine
