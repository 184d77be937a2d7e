/*
 * Pushes the ping state of a server to the icons registered for it, once when an icon is added and
 * then on a repeating timer. The list `GetMsgMaps` links icon and server, and entries are matched
 * by the icon's `wifiId`.
 */
#include "ui/UIWifiManager.h"

#include <algorithm>

#include "net/GameNet.h"
#include "ui/WIFI.h"

namespace game {

void UIWifiManager::Awake() {
    instance_ = this;
}

void UIWifiManager::Start() {
    // The timer first fires after `refreshTime`, so this pass covers the wait.
    sendMsgToObj();
    InvokeRepeating("sendMsgToObj", refreshTime, refreshTime);
}

void UIWifiManager::OnDestroy() {
    GetMsgMaps.clear();
    CancelInvoke();
    // A newer manager may have taken the slot in its `Awake`; it must stay.
    if (instance_.get() == this) instance_ = nullptr;
}

PingState UIWifiManager::pingStateOf(ServerType type) {
    const GameNet* net = GameNet::instance();
    return net ? net->getPingState(type) : PingState::PS_NONE;
}

void UIWifiManager::AddGameObjMsg(ServerType serverType, WIFI* icon) {
    if (!icon) return;
    const bool known = std::any_of(GetMsgMaps.begin(), GetMsgMaps.end(), [&](const WifiUpdate& u) {
        return u.owner && u.owner->wifiId == icon->wifiId;
    });
    // A second add with the same id is ignored, even for another server type.
    if (known) return;
    icon->wifiRefresh(pingStateOf(serverType));
    GetMsgMaps.push_back({engine::Ref<WIFI>(icon), serverType});
}

void UIWifiManager::DesGameObjMsg(std::int64_t id) {
    auto it = std::find_if(GetMsgMaps.begin(), GetMsgMaps.end(),
                           [&](const WifiUpdate& u) { return u.owner && u.owner->wifiId == id; });
    if (it != GetMsgMaps.end()) GetMsgMaps.erase(it);
}

void UIWifiManager::sendMsgToObj() {
    for (const WifiUpdate& u : GetMsgMaps)
        if (u.owner) u.owner->wifiRefresh(pingStateOf(u.serverType));
}

}  // namespace game
