/*
 * Splits one entry at its first '_' and reads both sides as integers.
 */
#include "protocol/team/OnlineStateEntry.h"

#include "protocol/room/RoomTexts.h"

namespace game::protocol {

std::optional<OnlineStateEntry> OnlineStateEntry::parse(std::string_view entry) {
    const auto cut = entry.find('_');
    if (cut == std::string_view::npos) return std::nullopt;
    const auto id = RoomTexts::toInt64(entry.substr(0, cut));
    const auto state = RoomTexts::toInt32(entry.substr(cut + 1));
    if (!id || !state) return std::nullopt;
    // The id is written out again from its number, so equal ids get equal texts.
    return OnlineStateEntry{std::to_string(*id), *state};
}

}  // namespace game::protocol
