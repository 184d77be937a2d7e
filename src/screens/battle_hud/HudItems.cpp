/*
 * Tests an item number's type against the configured list of equipment types.
 */
#include "screens/battle_hud/HudItems.h"

#include <algorithm>
#include <exception>

#include "core/ClientConfig.h"
#include "helpers/HelperUtils.h"

namespace game {

bool isEquipKind(const std::string& itemNo) {
    try {
        const auto& kinds = ClientConfig::ITM_TYPE_EQUIPS();
        return std::find(kinds.begin(), kinds.end(), HelperUtils::hlpGetItemType(itemNo)) != kinds.end();
    } catch (const std::exception&) {
        // A text on which the type lookup throws counts as no equipment, so callers need no check
        // of their own.
        return false;
    }
}

}  // namespace game
