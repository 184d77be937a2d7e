#pragma once
#include <any>
#include <string>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/shop/ShopIcons.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// One offer of coins for crystals, with its exchange button.
class RechargeItem2 : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> DollorCount, Price;
    std::int32_t rechargeId = 0;

    // A pair of an int key and a Recharge2Info.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    // The exchange of the step shown, once the crystal check passes.
    void BuyMethod();

    static void describe(engine::TypeBuilder<RechargeItem2>& t);
};

// One line of the coin-exchange log: what one exchange brought.
class RechargeLogItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> DesText;

    // The coins of one exchange, as a 64-bit integer.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;

    static void describe(engine::TypeBuilder<RechargeLogItem>& t);
};

// One reward entry of a recharge: crystals, coins or an item, tinted by its kind.
class RechargeRewardItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Image> NameBgColor, Icon;
    engine::Ref<engine::ui::Text> NameDes, NameText;

    // A RewardBaseData.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;

    static void describe(engine::TypeBuilder<RechargeRewardItem>& t);

private:
    IconSlot iconSlot_;
};

// How many of one item the player owns, kept current on item changes.
class CoinItem : public engine::Component {
public:
    std::string itemno;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> count;
    bool isitemreal = false;

    void Start() override;
    void OnDestroy() override;
    void refreshCount();

    static void describe(engine::TypeBuilder<CoinItem>& t);

private:
    IconSlot iconSlot_;
    Callback<> itemsChanged_;
};

}  // namespace game
