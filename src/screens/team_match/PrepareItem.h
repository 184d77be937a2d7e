#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine {
class Animator;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

struct ShopItemInfo;

// A row of the preparation panel: one shop offer of a battle consumable with its name and pack size,
// icon, the number held and a buy button with the price.
class PrepareItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> itemName, curCount, buybutton;
    engine::Ref<engine::ui::Image> icon, itemPriceIcon;
    engine::Ref<engine::Animator> shopNotice;
    std::shared_ptr<ShopItemInfo> itemdata;

    PrepareItem();
    void objInit(const std::string& key) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // A shared_ptr<ShopItemInfo>.
    void itemRefresh(const std::any& value) override;

    void buyButton();
    void curCountRefresh();
    void successBuyInformation(const std::string& itemId, std::int32_t count);

    // The price of `stack` items at `unitPrice` each, or none when it does not fit the purchase request.
    static std::optional<std::int64_t> purchaseTotal(std::int32_t stack, std::int32_t unitPrice);

    static void describe(engine::TypeBuilder<PrepareItem>& t);

private:
    void listen(bool on);

    Callback<> itemsUpdate_;
    Callback<std::string, std::int32_t> bought_;
    bool listening_ = false;
};

}  // namespace game
