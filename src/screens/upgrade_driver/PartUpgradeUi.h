#pragma once
#include <fmt/args.h>
#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "data/Localization.h"
#include "ui/WindowParams.h"

namespace game::part_upgrade_ui {

// The localised text of `key` with its "{0}" places filled; the bare text when it has no such places.
template <class... A>
std::string localized(std::string_view key, const A&... args) {
    const std::string pattern = Localization::Get(key);
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    (store.push_back(args), ...);
    try {
        return fmt::vformat(pattern, store);
    } catch (const fmt::format_error&) {
        return pattern;
    }
}

// The seconds shown and priced for a timer ending at `endSeconds`: a started second counts whole.
inline std::int64_t shownSecondsLeft(std::int64_t endSeconds, std::int64_t nowMs) {
    const std::int64_t leftMs = endSeconds * 1000 - nowMs;
    if (leftMs <= 0) return leftMs / 1000;
    return leftMs / 1000 + (leftMs % 1000 > 0 ? 1 : 0);
}

// The inform window's params with `text`, the button text `buttonKey`, animated and without a close
// button; callers add "Method", "IsCloseBtn" and "closeStr" as they need.
inline WindowParams informParams(const std::string& text, std::string_view buttonKey, bool isTur) {
    return WindowParams{{"informtext", text},
                        {"btntext", Localization::Get(buttonKey)},
                        {"isUseAnimat", true},
                        {"IsCloseBtn", false},
                        {"isTur", isTur},
                        {"isshowtime", false},
                        {"waittime", std::int64_t{0}},
                        {"uiOrder", -1},
                        {"updateIfExit", false}};
}

// Amounts coloured by whether enough is held.
inline std::string enoughColour(bool enough, const std::string& text) {
    return (enough ? "<color=#00ff00ff>" : "<color=#ff0000ff>") + text + "</color>";
}

}  // namespace game::part_upgrade_ui
