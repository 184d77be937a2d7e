#pragma once
#include <cstdint>
#include <string>

#include "core/Callback.h"

namespace game {

// The values that carry activity advert cards from a window to its cards.
struct AdActiveStruct {
    // One card: its activity, its sort order and what a click on it does (may be none).
    struct ShowADActiveIconInfo {
        std::string activeid;
        std::int32_t order = 0;
        Callback<> method;
    };
    // What a window hands to one card.
    struct RefreshData {
        ShowADActiveIconInfo curadinfo;
    };
};

}  // namespace game
