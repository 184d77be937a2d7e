#pragma once
#include <memory>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/MaxWindow.h"

namespace engine::ui {
class Text;
}

namespace game {

class ItemPanel;
struct ShopItemInfo;

// The super weapons the shop offers, one cell each: buy, put on, or take the first one free.
class SuperWeaponWindow : public MaxWindow {
public:
    static constexpr const char* kName = "SuperWeaponWindow";
    static constexpr const char* kCell = "Prefab/UI/Panel/SuperWeaPonItem";

    engine::Ref<ItemPanel> itemPanel;
    engine::Ref<engine::ui::Text> titleTx;
    engine::Ref<engine::GameObject> returnBtnObj, contentObj;

    SuperWeaponWindow();
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void OpenAnimationFinished() override {}

    void uirefreash();
    void UpdateDisCount() { _refreshSWeapon(); }
    void _refreshSWeapon();
    void scrollEnable();

    // The listed shop rows: those of shop type "SUPERWEAPON" the player holds time on or a festival
    // sale offers, in shop order.
    static std::vector<std::shared_ptr<ShopItemInfo>> offers();

    static void describe(engine::TypeBuilder<SuperWeaponWindow>& t);

private:
    void listen(bool on);
    Callback<> discount_;
};

}  // namespace game
