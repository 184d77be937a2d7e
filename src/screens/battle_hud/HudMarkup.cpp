/*
 * Wraps battle texts in colour tags and picks the colour of a room member's name by team. The
 * colour helpers insert their text unchanged, so a name has to be escaped before it is coloured;
 * the other way round the colour tags would be escaped too.
 */
#include "screens/battle_hud/HudMarkup.h"

#include <fmt/format.h>

#include "data/Localization.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "services/room_team/RoomCaster.h"

namespace game {

std::int64_t ownUserId() {
    const Player* player = Player::current();
    return player && player->user ? player->user->id() : 0;
}

std::string inRed(std::string_view text) {
    return fmt::format("<color=#ff0000>{0}</color>", text);
}

std::string inCyan(std::string_view text) {
    return fmt::format("<color=#00ffffff>{0}</color>", text);
}

std::string inGreen(std::string_view text) {
    return fmt::format("<color=#00ff00ff>{0}</color>", text);
}

std::string coloredMemberName(std::int64_t memberId) {
    const RoomCaster* room = RoomCaster::instance;
    // Without a room the result is empty, with no tags around it.
    if (!room) return {};
    // A member's name is the player's own text; a building's is the language key of its NPC row.
    const std::string shown = room->rmGetMember(memberId) ? room->getMemberName(memberId)
                                                          : Localization::Get(room->getMemberName(memberId));
    // Escaping keeps tags typed into a player's name from acting as markup.
    const std::string name = escapeMarkup(shown);
    return room->getMemberTeamId(memberId) != room->RumGetPlayerTeamId() ? inRed(name) : inCyan(name);
}

}  // namespace game
