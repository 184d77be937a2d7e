/*
 * Looks up a message type by binary search, relying on allMessageTypes being sorted by foldedLess.
 */
#include "protocol/codec/MessageType.h"

#include <algorithm>

#include "protocol/codec/FoldedName.h"

namespace game::protocol {

const MessageType* findMessageType(std::string_view name) {
    const auto types = allMessageTypes();
    const auto it = std::lower_bound(
        types.begin(), types.end(), name,
        [](const MessageType* type, std::string_view key) { return foldedLess(type->name, key); });
    // The search ignores letter case, so the exact comparison is what refuses "equip" when the
    // entry is "Equip".
    return it != types.end() && (*it)->name == name ? *it : nullptr;
}

}  // namespace game::protocol
