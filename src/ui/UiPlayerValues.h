#pragma once
#include <cstdint>
#include <string>

namespace game {

// The logged-in player's amounts held by the module services above the UI layer.
class UiPlayerValues {
public:
    static constexpr const char* kServiceName = "player values";
    virtual ~UiPlayerValues() = default;
    // The economy's amount of "crystal", "dollar", "medal" or "chestkey".
    virtual std::int64_t currency(const std::string& key) = 0;
    virtual std::int64_t itemCount(const std::string& itemId) = 0;
};

}  // namespace game
