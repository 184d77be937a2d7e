#pragma once
#include <any>
#include <map>
#include <string>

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

}  // namespace game
