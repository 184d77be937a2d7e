#pragma once
#include <any>
#include <map>
#include <string>

#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// The key/value dictionary a window is opened or refreshed with; each window reads its own keys.
using WindowParams = std::map<std::string, std::any>;

// The value of `key` as T, or `fallback` when it is missing or of another type.
template <class T>
T paramOr(const WindowParams* params, const std::string& key, T fallback) {
    if (!params) return fallback;
    auto it = params->find(key);
    if (it == params->end()) return fallback;
    if (const T* v = std::any_cast<T>(&it->second)) return *v;
    return fallback;
}

// A scene object handed to a window (such as "lockRoot"): one form, a weak handle, written by every
// opener and read by every window, so that a window never keeps an object the scene has destroyed.
inline engine::Ref<engine::GameObject> paramObject(const WindowParams* params, const std::string& key) {
    return paramOr<engine::Ref<engine::GameObject>>(params, key, {});
}

}  // namespace game
