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

std::unordered_map<std::string, float, NameHash, std::equal_to<>>& axes() {
    static std::unordered_map<std::string, float, NameHash, std::equal_to<>> values;
    return values;
}

}  // namespace

float InputAxes::GetAxis(std::string_view name) {
    auto it = axes().find(name);
    return it == axes().end() ? 0.0f : it->second;
}

void InputAxes::setAxis(std::string_view name, float value) {
    auto it = axes().find(name);
    const float clamped = std::clamp(value, -1.0f, 1.0f);
    if (it == axes().end()) {
        axes().emplace(std::string(name), clamped);
    } else {
        it->second = clamped;
    }
}

void InputAxes::reset() {
    axes().clear();
}

}  // namespace engine
