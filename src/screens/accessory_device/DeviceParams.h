#pragma once
#include <string>

#include "screens/shop/ShopLists.h"
#include "ui/WindowParams.h"

namespace game::device_params {

// A flag of a window's params: a bool, or the text "true" or "1" as the scripts pass it.
inline bool flag(const WindowParams* params, const std::string& key) {
    if (!params) return false;
    const auto it = params->find(key);
    if (it == params->end()) return false;
    if (const bool* b = std::any_cast<bool>(&it->second)) return *b;
    const auto text = shoplists::paramText(params, key);
    return text && (*text == "true" || *text == "True" || *text == "1");
}

inline std::string text(const WindowParams* params, const std::string& key) {
    return shoplists::paramText(params, key).value_or("");
}

}  // namespace game::device_params
