/*
 * Declares the registry that ties icons to server types, reached through one shared instance.
 * Icons are added with their server and removed by id, and a repeated pass over the list updates
 * them in between.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "net/PeerType.h"

namespace game {

class WIFI;

// Keeps every live WIFI icon on the ping state of its server, refreshed every `refreshTime` seconds.
class UIWifiManager : public engine::Component {
public:
    struct WifiUpdate {
        engine::Ref<WIFI> owner;
        ServerType serverType = ServerType::ST_LOGIN;
    };

    // Null until `Awake` has run and again once the current manager is destroyed.
    static UIWifiManager* Instance() { return instance_.get(); }

    // Read in `Start` for both the first delay and the interval.
    float refreshTime = 1.0f;
    std::vector<WifiUpdate> GetMsgMaps;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void AddGameObjMsg(ServerType serverType, WIFI* icon);
    void DesGameObjMsg(std::int64_t id);
    void sendMsgToObj();

    static void describe(engine::TypeBuilder<UIWifiManager>& t) {
        t.field("refreshTime", &UIWifiManager::refreshTime)
            .method("sendMsgToObj", &UIWifiManager::sendMsgToObj);
    }

private:
    static PingState pingStateOf(ServerType type);
    static inline engine::Ref<UIWifiManager> instance_;
};

}  // namespace game
