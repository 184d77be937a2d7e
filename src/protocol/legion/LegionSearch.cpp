#include "protocol/legion/LegionSearch.h"

#include "protocol/room/RoomTexts.h"

namespace game::protocol {

std::optional<LegionSearch> LegionSearch::of(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (const auto id = RoomTexts::toInt32(text)) return LegionSearch{*id, std::nullopt};
    return LegionSearch{std::nullopt, std::string(text)};
}

}  // namespace game::protocol
