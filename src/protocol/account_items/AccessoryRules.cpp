/*
 * Stateless lookups over accessory records and configured lists. wornBy narrows a list to one
 * wearer, and inSlot, suiteTally and bulletKinds expect such a narrowed list, since they do not
 * check the wearer themselves. Null entries are skipped, and results share ownership of the
 * records instead of copying them.
 */
#include "protocol/account_items/AccessoryRules.h"

#include <algorithm>

#include "protocol/account_items/accessory.h"

namespace game::protocol {

std::int32_t AccessoryRules::slotOfType(const std::vector<std::string>& slotTypes, std::string_view type) {
    const auto found = std::find(slotTypes.begin(), slotTypes.end(), type);
    if (found == slotTypes.end()) return 0;
    // The first entry gives slot 1, which keeps 0 free to mean unlisted. A type listed twice gets
    // its earlier position.
    return static_cast<std::int32_t>(found - slotTypes.begin()) + 1;
}

const std::string& AccessoryRules::wearerOf(const Accessory& accessory) {
    return accessory.equipid();
}

std::vector<std::shared_ptr<Accessory>> AccessoryRules::wornBy(
    const std::vector<std::shared_ptr<Accessory>>& accessories, std::string_view equipId) {
    std::vector<std::shared_ptr<Accessory>> worn;
    // Without this check an empty id would match the accessories nobody wears, as their equipid is
    // empty too.
    if (equipId.empty()) return worn;
    for (const auto& accessory : accessories) {
        if (accessory && wearerOf(*accessory) == equipId) worn.push_back(accessory);
    }
    return worn;
}

std::shared_ptr<Accessory> AccessoryRules::inSlot(const std::vector<std::shared_ptr<Accessory>>& worn,
                                                  std::int32_t slot, const KnownKind& known) {
    for (const auto& accessory : worn) {
        if (accessory && accessory->slotIdx() == slot && known(accessory->accessoryno().value_or(""))) {
            return accessory;
        }
    }
    return nullptr;
}

float AccessoryRules::attributeValue(const std::vector<float>& valuesByLevel, std::int32_t lv) {
    if (valuesByLevel.empty()) return 0.0f;
    const auto last = static_cast<std::int64_t>(valuesByLevel.size()) - 1;
    // The level is a zero-based index, clamped as a signed number so that a negative one stays
    // low: with three values, level -2 reads index 0 and level 7 reads index 2.
    return valuesByLevel[static_cast<std::size_t>(std::clamp<std::int64_t>(lv, 0, last))];
}

bool AccessoryRules::isActive(const ExtrasAttr& attr) {
    return attr.state() != 0;
}

std::vector<std::pair<std::string, int>> AccessoryRules::suiteTally(
    const std::vector<std::shared_ptr<Accessory>>& worn, const KnownKind& known) {
    std::vector<std::pair<std::string, int>> tally;
    for (const auto& accessory : worn) {
        if (!accessory || !known(accessory->accessoryno().value_or(""))) continue;
        const std::string suite = accessory->suiteids().value_or("");
        // A linear search keeps the order of first appearance, which a sorted map would lose:
        // suites B, A, B give (B, 2), (A, 1). Pieces without a suite id are counted together under
        // the empty text.
        const auto found = std::find_if(tally.begin(), tally.end(),
                                        [&suite](const auto& entry) { return entry.first == suite; });
        if (found == tally.end())
            tally.emplace_back(suite, 1);
        else
            ++found->second;
    }
    return tally;
}

std::vector<std::string> AccessoryRules::bulletKinds(const std::vector<std::shared_ptr<Accessory>>& worn) {
    std::vector<std::string> kinds;
    for (const auto& accessory : worn) {
        if (!accessory) continue;
        for (const auto& bullet : accessory->bulletids()) {
            if (std::find(kinds.begin(), kinds.end(), bullet) == kinds.end()) kinds.push_back(bullet);
        }
    }
    return kinds;
}

}  // namespace game::protocol
