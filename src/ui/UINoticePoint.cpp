/*
 * Holds the on/off state of notice keys and their groups, and broadcasts changes through
 * Messenger.
 */
#include "ui/UINoticePoint.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/Messenger.h"

namespace game {

void UINoticePoint::NoticeMapUpdate(const std::string& key, bool ison, const std::string& group) {
    auto& keys = groupkeys[group];
    // The check is per group: a key added to a second group is announced as new again, though its
    // state is shared.
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
        keys.push_back(key);
        Messenger::Broadcast<std::string, bool>(gameEventName(GameEvents::EVT_NOTICE_INIT), key, ison, false);
    }
    if (auto it = key_boolMap.find(key); it != key_boolMap.end() && it->second == ison) return;
    // Stored before the broadcast, because listeners such as UINoticeBase read the table again
    // instead of using the arguments.
    key_boolMap[key] = ison;
    Messenger::Broadcast<std::string, bool>(gameEventName(GameEvents::EVT_NOTICE_UPDATE), key, ison, false);
}

bool UINoticePoint::GetNoticeState(const std::string& key) {
    auto it = key_boolMap.find(key);
    return it != key_boolMap.end() && it->second;
}

// showkey is cleared first, so a false result, for an unknown group too, leaves it empty.
bool UINoticePoint::GetGroupNoticeState(const std::string& group, std::optional<std::string>& showkey) {
    showkey.reset();
    auto it = groupkeys.find(group);
    if (it == groupkeys.end()) return false;
    for (const auto& key : it->second) {
        if (GetNoticeState(key)) {
            showkey = key;
            return true;
        }
    }
    return false;
}

}  // namespace game
