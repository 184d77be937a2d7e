#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "data/ShopItemData.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/shop/ShopIcons.h"
#include "ui/IPanelItem.h"

namespace engine {
class Animator;
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

struct LimitItemInfo;

// One piece of goods in a shop list: a shop entry with its first price option, or a limited offer
// with the times the player bought it. Its buy button sends the purchase once the balance check passes;
// balances and bought counts change only by the server's answer.
class ShopItem : public ObjectCache, public IPanelItem {
public:
    using Text = engine::ui::Text;
    using Image = engine::ui::Image;

    engine::Ref<Text> itemName, curCount, CurDes, buybutton, limitTx, DisCountTx, oldprice;
    engine::Ref<Image> itemPriceIcon, icon, oldicon;
    engine::Ref<engine::Animator> shopNotice;
    engine::Ref<engine::GameObject> limitPart, ShowContentObj, HotPart, DisCountPart;
    // The buy button itself: off when nothing can buy the goods.
    engine::Ref<engine::GameObject> BuyBtn;

    std::optional<ShopItemData> itemdataT;
    std::shared_ptr<ShopItemInfo> itemdata;
    std::optional<std::string> curId;
    std::string itemNo;
    std::string _name, _des, _icon;
    std::int32_t newprice = 0;

    // The name, description and icon of an item or trial-equipment number; empty when neither table
    // knows it.
    struct Goods {
        std::string name, des, icon;
    };
    static Goods goodsOf(const std::string& number);
    // The count or validity text of ordinary goods from its first option's valid time.
    static std::string validityText(std::int32_t validTime, std::int32_t stack);
    // The discounted price: the float product of percent / 100 and the price, read back at 7 digits,
    // rounded up.
    static std::int32_t discounted(std::int32_t percent, std::int32_t price);

    void objInit(const std::string& key) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // A ShopItemData.
    void itemRefresh(const std::any& value) override;

    void buyButton();
    void ShowContent();
    void successBuyInformation(std::string itemno, std::int32_t count);
    void DestoryThis(std::string limitId);

    static void describe(engine::TypeBuilder<ShopItem>& t);

private:
    void subscribe(bool add);
    void refreshGoods();
    void refreshOffer(const LimitItemInfo& offer);
    void showPriceIcons(const std::string& currency);
    void setBuyable(bool on);
    void buyOffer(const LimitItemInfo& offer);
    void buyWithEarned(const std::string& currency, std::int64_t price, const std::function<void()>& send);
    void buyGoods();

    IconSlot iconSlot_, priceSlot_, oldSlot_;
    Callback<std::string, std::int32_t> bought_;
    Callback<std::string> offerBought_;
    bool subscribed_ = false;
};

}  // namespace game
