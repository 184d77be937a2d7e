/*
 * Keeps two process-wide sets, one of held key names and one of held mouse button numbers; being
 * in the set means held, so setting the same state twice changes nothing.
 */
#include "engine/InputKeys.h"

#include <set>
#include <string>

namespace engine {
namespace {

// std::less<> lets the set compare a string_view directly, so a lookup builds no string.
std::set<std::string, std::less<>>& keys() {
    static std::set<std::string, std::less<>> held;
    return held;
}

std::set<int>& buttons() {
    static std::set<int> held;
    return held;
}

}  // namespace

bool InputKeys::GetKey(std::string_view name) {
    return keys().find(name) != keys().end();
}

void InputKeys::setKey(std::string_view name, bool held) {
    if (held)
        keys().emplace(name);
    else if (auto it = keys().find(name); it != keys().end())
        keys().erase(it);
}

bool InputKeys::GetMouseButton(int button) {
    return buttons().contains(button);
}

void InputKeys::setMouseButton(int button, bool held) {
    if (held)
        buttons().insert(button);
    else
        buttons().erase(button);
}

void InputKeys::reset() {
    keys().clear();
    buttons().clear();
}

}  // namespace engine
