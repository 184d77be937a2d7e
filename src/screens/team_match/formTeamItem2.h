#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

struct ShopItemInfo;

// A row of the lobby's battle-item shelf: a battle item ("WEAPON", counted) or a super weapon
// ("SUPERWEAPON", owned for a time), with its price, a buy button and the select mark.
class formTeamItem2 : public ObjectCache, public IPanelItem {
public:
    struct ItemData {
        std::string type;
        std::shared_ptr<ShopItemInfo> itemInfo;
    };

    engine::Ref<engine::ui::Text> itemName, itemDes, price, curCountTx, usefulTimeTx;
    engine::Ref<engine::ui::Image> icon, itemPriceIcon, selectIcon;
    engine::Ref<engine::GameObject> countObj, usefulObj;

    ItemData itemdata;
    std::string itemType, itemNo, shopNo;
    bool isSelected = true;
    std::int32_t curCount = 0;
    std::int32_t secondstmp = 0;
    bool canBuy = true;

    formTeamItem2();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // An ItemData.
    void itemRefresh(const std::any& value) override;

    void updateItemCount(const std::string& boughtItemNo);
    // A slot gave the shop row's item back (or took it): the mark of a battle-item row follows.
    void ITM_REFREASH(const std::string& shopno, bool selected);
    void stateChange();
    void OnClick();
    void BuyBtn();

    // The shelf's order: rows of items the player holds first, each group in table order.
    static std::vector<std::shared_ptr<ShopItemInfo>> ownedFirst(
        const std::vector<std::shared_ptr<ShopItemInfo>>& rows,
        const std::function<bool(const std::string&)>& holds);

    static void describe(engine::TypeBuilder<formTeamItem2>& t);

private:
    void listen(bool on);
    void select(bool on);
    void StateChange2();
    engine::Routine CountDown();

    Callback<std::string> autoBuy_;
    Callback<std::string, bool> slotRelease_;
    Callback<> equipUpdate_;
    engine::RoutineHandle countdown_;
    bool listening_ = false;
};

}  // namespace game
