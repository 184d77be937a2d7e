#pragma once
#include <string>

namespace engine::ui {
class InputField;
}

namespace game {

// Types `text` into a field as a player does who first empties it: the field takes the focus, each
// character it held goes with a backspace, each new character goes through its input path (its
// validation hook, its checks and limit), and losing the focus ends the edit. The typed text replaces
// what the field held, so a step that types a name gives that name whatever the field showed before.
void typeInto(engine::ui::InputField& field, const std::string& text);

}  // namespace game
