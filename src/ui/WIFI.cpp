/*
 * Connects a signal icon to UIWifiManager from Start to OnDestroy and shows the sprite of the
 * reported ping state.
 */
#include "ui/WIFI.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/UIWifiManager.h"

namespace game {

void WIFI::Start() {
    // Ids start at 1; OnDestroy hands this one back to unregister.
    wifiId = ++wifiUIId;
    if (auto* manager = UIWifiManager::Instance())
        manager->AddGameObjMsg(static_cast<ServerType>(curserverstype), this);
}

void WIFI::OnDestroy() {
    if (auto* manager = UIWifiManager::Instance()) manager->DesGameObjMsg(wifiId);
}

void WIFI::wifiRefresh(PingState state) {
    if (!WifiIcon) return;
    // Hidden first, so a state without a sprite leaves no stale icon.
    WifiIcon->gameObject()->SetActive(false);
    const auto index = static_cast<std::size_t>(state);
    if (index >= 4 || index >= WifiSigns.size()) return;
    WifiIcon->setSprite(WifiSigns[index]);
    WifiIcon->gameObject()->SetActive(true);
}

void WIFI::describe(engine::TypeBuilder<WIFI>& t) {
    t.field("curserverstype", &WIFI::curserverstype)
        .field("WifiIcon", &WIFI::WifiIcon)
        .field("WifiSigns", &WIFI::WifiSigns);
}

}  // namespace game
