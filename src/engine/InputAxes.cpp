#include "engine/InputAxes.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The map's values keep their addresses while it grows, and names are never taken out, so an Axis
// handed out stays valid.
std::unordered_map<std::string, float, NameHash, std::equal_to<>>& axes() {
    static std::unordered_map<std::string, float, NameHash, std::equal_to<>> values;
    return values;
}

float& slot(std::string_view name) {
    auto it = axes().find(name);
    if (it == axes().end()) it = axes().emplace(std::string(name), 0.0f).first;
    return it->second;
}

}  // namespace

InputAxes::Axis InputAxes::find(std::string_view name) {
    return Axis(&slot(name));
}

float InputAxes::GetAxis(std::string_view name) {
    auto it = axes().find(name);
    return it == axes().end() ? 0.0f : it->second;
}

void InputAxes::setAxis(std::string_view name, float value) {
    slot(name) = std::clamp(value, -1.0f, 1.0f);
}

void InputAxes::reset() {
    for (auto& [name, value] : axes()) value = 0.0f;
}

}  // namespace engine
