#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace game {

// The player's four currencies as 64-bit amounts; every change of a balance becomes an event and, for
// crystal and dollar, an analytics record.
class EconomicCaster {
public:
    EconomicCaster();

    // An unknown key reads 0.
    std::int64_t eccGetValue(const std::string& key) const;
    void eccUpdate(const std::string& key, std::int64_t value, bool broadEvent, float isDelay);
    // Adds without an event or a record; an unknown key is never added.
    void eccAdd(const std::string& key, std::int64_t value, bool broadEvent);
    void eccExchangeDollarRequest();

private:
    std::map<std::string, std::int64_t> coinMaps_;
};

}  // namespace game
