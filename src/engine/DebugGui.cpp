/*
 * Records the controls declared in a frame and answers buttons from a queue of presses.
 */
#include "engine/DebugGui.h"

#include <algorithm>

namespace engine {

void DebugGui::record(Control control) {
    // The first control of a new frame clears the list; frame_ starts at -1, so the first one ever
    // recorded does too.
    const std::int64_t now = engine_.clock().frameCount();
    if (now != frame_) {
        frame_ = now;
        frameControls_.clear();
    }
    frameControls_.push_back(std::move(control));
}

void DebugGui::BeginArea(glm::vec2 position, glm::vec2 size) {
    record({Control::Kind::Area, {}, position, size});
}

glm::vec2 DebugGui::BeginScrollView(glm::vec2 scrollPosition) {
    record({Control::Kind::ScrollView, {}, scrollPosition, {}});
    return scrollPosition;
}

void DebugGui::Label(std::string_view text, const GuiStyle& style) {
    record({Control::Kind::Label, std::string(text), {}, {}, style});
}

bool DebugGui::Button(std::string_view label) {
    record({Control::Kind::Button, std::string(label), {}, {}});
    // Labels must match exactly. One declaration takes one press, so two queued presses of a label
    // need two declarations.
    const auto it = std::find(presses_.begin(), presses_.end(), label);
    if (it == presses_.end()) return false;
    presses_.erase(it);
    return true;
}

}  // namespace engine
