#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game::protocol {

class Accessory;
class ExtrasAttr;

// What the accessory records mean, as their readers derive them.
struct AccessoryRules {
    // Tells whether an accessory kind (accessoryno) has a row in the accessory base table.
    using KnownKind = std::function<bool(std::string_view accessoryno)>;

    // Slot of a slot type: its position in the configured slot-type list plus 1, 0 when unlisted.
    static std::int32_t slotOfType(const std::vector<std::string>& slotTypes, std::string_view type);

    // The wearer's Equip id; an absent equipid counts as the empty text.
    static const std::string& wearerOf(const Accessory& accessory);
    // The accessories worn by the tank with that Equip id, in list order; none for an empty id.
    static std::vector<std::shared_ptr<Accessory>> wornBy(
        const std::vector<std::shared_ptr<Accessory>>& accessories, std::string_view equipId);
    // The first worn accessory of a known kind sitting in the slot, or null.
    static std::shared_ptr<Accessory> inSlot(const std::vector<std::shared_ptr<Accessory>>& worn,
                                             std::int32_t slot, const KnownKind& known);

    // The value at the attribute level, the level held to the list's range; 0 for an empty list.
    static float attributeValue(const std::vector<float>& valuesByLevel, std::int32_t lv);
    // Extra attributes whose state is 0 are neither listed nor summed.
    static bool isActive(const ExtrasAttr& attr);

    // Pieces worn per suite id, over accessories of known kinds, in order of first appearance.
    static std::vector<std::pair<std::string, int>> suiteTally(
        const std::vector<std::shared_ptr<Accessory>>& worn, const KnownKind& known);
    // The distinct bullet kinds of the worn accessories, in list order.
    static std::vector<std::string> bulletKinds(const std::vector<std::shared_ptr<Accessory>>& worn);
};

}  // namespace game::protocol
