#pragma once
#include "ui/UiPlayerValues.h"

namespace game {

// The top bar's amounts, read from the current player's economy and item services; 0 while no player
// holds module services.
class PlayerValuesService final : public UiPlayerValues {
public:
    std::int64_t currency(const std::string& key) override;
    // The `total` of the owned item with that item number, 0 when none is owned.
    std::int64_t itemCount(const std::string& itemno) override;
};

}  // namespace game
