#pragma once
#include <string_view>

namespace game {

// The tutorial steps the screens start by name; a value's name is the step's key in the tutorial table.
enum class TUR_KEY {
    tutorial_lvupitem,
    tutorial_driver,
    tutorial_looklegion,
    tutorial_changename,
    tutorial_addlife
};

constexpr std::string_view turKeyName(TUR_KEY key) {
    switch (key) {
        case TUR_KEY::tutorial_lvupitem:
            return "tutorial_lvupitem";
        case TUR_KEY::tutorial_driver:
            return "tutorial_driver";
        case TUR_KEY::tutorial_looklegion:
            return "tutorial_looklegion";
        case TUR_KEY::tutorial_changename:
            return "tutorial_changename";
        case TUR_KEY::tutorial_addlife:
            return "tutorial_addlife";
    }
    return {};
}

}  // namespace game
