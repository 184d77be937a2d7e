/*
 * Checks two components that turn device or platform state into something visible: connection
 * icons showing a sprite per ping state, and a callback holder that runs one of two action lists.
 * Both do their work in the frame after they are created, so each test fills in their fields first
 * and then runs a frame.
 */
#include "UiWorld.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "resources/TankLoader.h"
#include "ui/ReviewStateCallback.h"
#include "ui/UIWifiManager.h"
#include "ui/WIFI.h"

using namespace game;

namespace {

class DeviceWidgetsTest : public UiWorld {
protected:
    // The sprites are ordered by ping state, from none to fast, and the state picks one by
    // position.
    WIFI* icon() {
        auto* go = engine::GameObject::Create("Wifi");
        go->AddComponent<engine::ui::RectTransform>();
        auto* img = world->createObject("Icon", go->transform())->AddComponent<engine::ui::Image>();
        auto* w = go->AddComponent<WIFI>();
        w->WifiIcon = img;
        w->WifiSigns = {"wifi_none", "wifi_slow", "wifi_common", "wifi_fast"};
        w->curserverstype = static_cast<int>(ServerType::ST_LOGIC);
        return w;
    }
};

TEST_F(DeviceWidgetsTest, IconsRegisterOnceWithConsecutiveIdsAndShowThePingStateSprite) {
    // The manager exists before the frame in which the icons register themselves with it.
    auto* manager = engine::GameObject::Create("Wifis")->AddComponent<UIWifiManager>();
    WIFI* a = icon();
    WIFI* b = icon();
    frame();
    EXPECT_EQ(b->wifiId, a->wifiId + 1);
    // Adding an icon that is already registered changes nothing: there are still two entries.
    manager->AddGameObjMsg(ServerType::ST_LOGIC, a);
    EXPECT_EQ(manager->GetMsgMaps.size(), 2u);
    // No network: no ping yet.
    EXPECT_EQ(a->WifiIcon->sprite(), "wifi_none");
    EXPECT_TRUE(a->WifiIcon->gameObject()->activeSelf());
    a->wifiRefresh(PingState::PS_FAST);
    EXPECT_EQ(a->WifiIcon->sprite(), "wifi_fast");
    // State 7 lies outside the four sprites, so the icon is hidden and no sprite is looked up.
    a->wifiRefresh(static_cast<PingState>(7));
    EXPECT_FALSE(a->WifiIcon->gameObject()->activeSelf());
    // Destruction takes effect by the next frame, and the icon's entry leaves the manager with it.
    engine::Object::Destroy(a->gameObject());
    frame();
    ASSERT_EQ(manager->GetMsgMaps.size(), 1u);
    EXPECT_EQ(manager->GetMsgMaps[0].owner.get(), b);
}

TEST_F(DeviceWidgetsTest, TheReviewStateRunsTheMatchingActions) {
    auto* loader = engine::GameObject::Create("Loader")->AddComponent<TankLoader>();
    // State 1 runs the first list, 0 the second, and 2 neither. The texts are appended, so an
    // action that ran twice would show up as a doubled word.
    for (auto [state, expected] :
         std::vector<std::pair<int, std::string>>{{1, "review"}, {0, "unreview"}, {2, ""}}) {
        loader->ptConfig = PlatformConfigInfo{};
        loader->ptConfig->reviewstate = state;
        std::string ran;
        auto* c = engine::GameObject::Create("Review")->AddComponent<ReviewStateCallback>();
        c->ReviewCallbacks.AddListener([&](const engine::Argument&) { ran += "review"; });
        c->UnReviewCallbacks.AddListener([&](const engine::Argument&) { ran += "unreview"; });
        frame();
        EXPECT_EQ(ran, expected) << state;
    }
}

}  // namespace
