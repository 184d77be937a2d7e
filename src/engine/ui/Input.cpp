/*
 * Collects pointer, key and text events from code or from a JSON script and hands them out one
 * frame at a time. take() advances the frame, appends the script steps now due to the waiting
 * events and returns them all. The same pass updates the state behind GetMouseButton(),
 * mousePosition() and GetKeyUp(), so their answers change there and not when an event is pushed.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <boost/json.hpp>

#include "engine/EngineError.h"

namespace engine::ui {

namespace json = boost::json;

Input& Input::current() {
    return UiSystem::current().input();
}

void Input::pointerDown(glm::vec2 p, int pointer) {
    push(InputEvent::at(InputEvent::Kind::Down, pointer, p));
}
void Input::pointerMove(glm::vec2 p, int pointer) {
    push(InputEvent::at(InputEvent::Kind::Move, pointer, p));
}
void Input::pointerUp(glm::vec2 p, int pointer) {
    push(InputEvent::at(InputEvent::Kind::Up, pointer, p));
}
// Scrolling is reported for pointer 0 and does not move the position that mousePosition() returns.
void Input::scroll(glm::vec2 p, glm::vec2 delta) {
    push(InputEvent::at(InputEvent::Kind::Scroll, 0, p, delta));
}
void Input::key(Key k) {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyPress;
    e.key = k;
    push(std::move(e));
}
void Input::text(std::string utf8) {
    InputEvent e;
    e.kind = InputEvent::Kind::TextEntry;
    e.text = std::move(utf8);
    push(std::move(e));
}

// Names match exactly, including case. None stands for an unknown name, which loadScript() turns
// into an error.
Key keyByName(std::string_view name) {
    static const std::pair<std::string_view, Key> kKeys[] = {
        {"Return", Key::Return}, {"Backspace", Key::Backspace},
        {"Delete", Key::Delete}, {"Escape", Key::Escape},
        {"Tab", Key::Tab},       {"Left", Key::Left},
        {"Right", Key::Right},   {"Home", Key::Home},
        {"End", Key::End}};
    for (auto& [n, k] : kKeys)
        if (n == name) return k;
    return Key::None;
}

void Input::loadScript(std::string_view text, const std::string& name) {
    boost::system::error_code ec;
    const json::value root = json::parse(text, ec);
    if (ec || !root.is_array()) throw EngineError(name + ": an input script is a JSON list of steps");
    // Steps are gathered here and replace the script at the very end, so an error in any step
    // leaves the previous script in place.
    std::vector<Step> steps;
    std::size_t index = 0;
    for (const auto& v : root.as_array()) {
        const std::string where = name + ": step " + std::to_string(index++);
        const auto* o = v.if_object();
        const auto* frame = o ? o->if_contains("frame") : nullptr;
        // A step that is not an object ends here too, since its frame is null. The number must be
        // written as an integer; 3.0 is refused.
        if (!frame || !frame->is_int64() || frame->as_int64() < 0)
            throw EngineError(where + ": needs a \"frame\" number");
        auto numbers = [&](const json::value& n, std::size_t count) {
            if (!n.is_array() || n.as_array().size() != count)
                throw EngineError(where + ": expected " + std::to_string(count) + " numbers");
            std::vector<float> out;
            for (auto& x : n.as_array()) {
                if (!x.is_number()) throw EngineError(where + ": expected numbers");
                out.push_back(static_cast<float>(x.to_number<double>()));
            }
            return out;
        };
        InputEvent e;
        // With one key beside the frame, the order of the tests below cannot decide between two
        // actions.
        if (o->size() != 2) throw EngineError(where + ": needs exactly one action beside the frame");
        if (auto* p = o->if_contains("down")) {
            auto n = numbers(*p, 2);
            e = InputEvent::at(InputEvent::Kind::Down, 0, {n[0], n[1]});
        } else if (auto* p = o->if_contains("move")) {
            auto n = numbers(*p, 2);
            e = InputEvent::at(InputEvent::Kind::Move, 0, {n[0], n[1]});
        } else if (auto* p = o->if_contains("up")) {
            auto n = numbers(*p, 2);
            e = InputEvent::at(InputEvent::Kind::Up, 0, {n[0], n[1]});
        } else if (auto* p = o->if_contains("scroll")) {
            auto n = numbers(*p, 4);
            e = InputEvent::at(InputEvent::Kind::Scroll, 0, {n[0], n[1]}, {n[2], n[3]});
        } else if (auto* p = o->if_contains("click"); p && p->is_string()) {
            // A click names its target by text instead of a position. A value that is not a string
            // falls through to the unknown action error.
            e.kind = InputEvent::Kind::Click;
            e.text = std::string(p->as_string());
        } else if (auto* p = o->if_contains("text"); p && p->is_string()) {
            e.kind = InputEvent::Kind::TextEntry;
            e.text = std::string(p->as_string());
        } else if (auto* p = o->if_contains("key"); p && p->is_string()) {
            e.kind = InputEvent::Kind::KeyPress;
            e.key = keyByName(p->as_string());
            if (e.key == Key::None)
                throw EngineError(where + ": unknown key \"" + std::string(p->as_string()) + "\"");
        } else {
            throw EngineError(where + ": unknown action");
        }
        // Frames count from the moment of loading. Loaded at frame 10, steps 0 and 1 become 10 and
        // 11, and both come out of the next take(), which raises the count to 11 first.
        steps.push_back({frame_ + frame->as_int64(), std::move(e)});
    }
    // Stable, so steps of the same frame keep their listed order, such as a down before its up.
    // take() relies on the sorting because it looks just at the front.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const Step& a, const Step& b) { return a.frame < b.frame; });
    script_.assign(steps.begin(), steps.end());
}

std::vector<InputEvent> Input::take() {
    // The call itself is the clock for scripts, so it belongs once in each frame.
    ++frame_;
    while (!script_.empty() && script_.front().frame <= frame_) {
        queue_.push_back(std::move(script_.front().event));
        script_.pop_front();
    }
    std::vector<InputEvent> out(std::make_move_iterator(queue_.begin()),
                                std::make_move_iterator(queue_.end()));
    queue_.clear();
    // Released keys and movement describe this batch alone, so both start afresh even when no
    // event came.
    released_.clear();
    movement_ = glm::vec2(0.0f);
    for (const InputEvent& e : out) {
        // A key press is a single event with no separate release, so it counts as a key up in the
        // frame it is taken.
        if (e.kind == InputEvent::Kind::KeyPress) released_.push_back(e.key);
        if (e.kind != InputEvent::Kind::Down && e.kind != InputEvent::Kind::Move &&
            e.kind != InputEvent::Kind::Up)
            continue;
        Pointer& p = pointers_[e.pointer];
        // Must come before the position and held state change. Down at x 10, move to 15 and up at
        // 18 add 5 and 3: the up still counts, while the jump to a new down does not.
        if (e.pointer == 0 && p.held) movement_ += e.position - p.position;
        p.position = e.position;
        // A move leaves the held state as it was.
        if (e.kind != InputEvent::Kind::Move) p.held = e.kind == InputEvent::Kind::Down;
    }
    return out;
}

bool Input::GetMouseButton(int pointer) const {
    auto it = pointers_.find(pointer);
    // A pointer pressed and released within one batch reads as not held, as does one not yet seen.
    return it != pointers_.end() && it->second.held;
}

glm::vec2 Input::mousePosition(int pointer) const {
    auto it = pointers_.find(pointer);
    // A pointer without any event so far is reported at the origin.
    return it == pointers_.end() ? glm::vec2(0.0f) : it->second.position;
}

bool Input::GetKeyUp(Key key) const {
    return std::find(released_.begin(), released_.end(), key) != released_.end();
}

}  // namespace engine::ui
