#pragma once
#include <cstddef>
#include <string_view>

namespace game::protocol {

// The order of protocol type names, which gives their keys: by character code after folding letters to
// lower case; a name sorts before every longer name it begins, so "Equip.EquipBuff" follows "Equip".
// The code generator sorts with it too, so the order is written once.
constexpr bool foldedLess(std::string_view a, std::string_view b) {
    constexpr auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i)
        if (fold(a[i]) != fold(b[i])) return fold(a[i]) < fold(b[i]);
    return a.size() < b.size();
}

}  // namespace game::protocol
