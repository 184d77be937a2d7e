#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "net/PeerType.h"

namespace engine::ui {
class Image;
}

namespace game {

// A signal icon for one server's connection: registered with UIWifiManager while it lives, which
// sets the sprite of the current ping state on it.
class WIFI : public engine::Component {
public:
    static inline std::int64_t wifiUIId = 0;

    // A ServerType value, as templates give it.
    int curserverstype = static_cast<int>(ServerType::ST_LOGIN);
    engine::Ref<engine::ui::Image> WifiIcon;
    // Sprite names by PingState: none, slow, common, fast.
    std::vector<std::string> WifiSigns;
    std::int64_t wifiId = 0;

    void Start() override;
    void OnDestroy() override;
    void wifiRefresh(PingState state);

    static void describe(engine::TypeBuilder<WIFI>& t);
};

}  // namespace game
