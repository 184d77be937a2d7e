#pragma once
#include <any>
#include <memory>
#include <string>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

struct ShopItemInfo;

// One super weapon on offer: its price, a free trial while the player holds none, or put on / in use
// with the time left for a held one.
class SuperWeaponItem : public ObjectCache, public IPanelItem {
public:
    struct SuperWeaponItemData {
        std::shared_ptr<ShopItemInfo> shopData;
        int limitValue = 100;
        int usefulTime = -1;
    };

    engine::Ref<engine::ui::Text> itemNameTx, itemDesTx, validdateTx, limitTx, usefulTimeTx, showTx;
    engine::Ref<engine::ui::Image> itemIconImg, priceIconImg, equipImg;
    engine::Ref<engine::GameObject> limitObj, usefulObj, HotObj, turCloseBt;
    bool isTur = false;

    SuperWeaponItemData itemdataT;
    std::shared_ptr<ShopItemInfo> itemdata;
    std::string shopNo, equipNo;
    std::string eventString = "Buy";
    int secondstmp = 0;

    SuperWeaponItem();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void itemRefresh(const std::any& value) override;
    void StateChange();
    void StateChange2();
    void ButtonEvent();

    // The validity of a purchase: whole days from a day on, else whole hours.
    static std::string validityText(int seconds);
    // The free trial's length: the configured seconds in at most two units, zero units left out.
    static std::string freeTrialLength();

    static void describe(engine::TypeBuilder<SuperWeaponItem>& t);

private:
    void showPrice();
    int discountedPrice() const;
    engine::Routine CountDown();

    engine::RoutineHandle countdown_;
    Callback<> equipChanged_;
};

}  // namespace game
