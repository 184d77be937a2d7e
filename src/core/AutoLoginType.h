#pragma once

namespace game {

// The automatic login kind, stored by its name in the settings.
enum class AutoLoginType {
    ALT_NONE = 0,
    ALT_FB = 1,
    ALT_ACCOUNT = 2,
    ALT_GUEST1 = 3,
    ALT_GUEST2 = 4,
    ALT_INTERNAL_PLATFORM = 5
};

}  // namespace game
