#pragma once
#include <charconv>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/Localization.h"
#include "services/ModuleServices.h"
#include "services/inventory/InventoryNet.h"

namespace game::social {

using inventory::handleReply;
using inventory::post;
using inventory::prepare;

// The social service of the current player; null while there is none.
inline SocialCaster* service() {
    ModuleServices* services = ModuleServices::current();
    return services ? &services->socHandle : nullptr;
}

// The same, only while a player is logged in: replies after logout reach nobody.
inline SocialCaster* loggedIn() {
    ModuleServices* services = ModuleServices::loggedIn();
    return services ? &services->socHandle : nullptr;
}

inline void broadcast(GameEvents event, bool toScripts = false) {
    Messenger::Broadcast(gameEventKey(event), toScripts);
}

inline void toast(std::string_view key) {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), Localization::Get(key), false);
}

// A decimal id text; 0 when it is none.
inline std::int64_t idOf(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

// A reward text that names no reward.
inline bool noReward(const std::string& rewards) {
    return rewards.empty() || rewards == "{}";
}

// A JSON object text of ids ("ptfriends"): each member's value as text, in member order. A text that is
// not a JSON object raises FormatError.
std::vector<std::pair<std::string, std::string>> textMap(std::string_view json);

// The inform window with one confirm button that does nothing: animated, no close button, no countdown.
// The modal inform window through the UI service; `onConfirm` runs on its confirm button.
void showInform(const std::string& text, int order, std::function<void()> onConfirm = {});

}  // namespace game::social
