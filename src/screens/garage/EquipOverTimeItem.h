#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>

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

// One piece of the expiry window: its name, renewal length, discount, countdown and the buttons.
class EquipOverTimeItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> name, count, des, timedes, GetMoneyCount, discount;
    engine::Ref<engine::ui::Image> Icon, GetMoneyIcon;
    engine::Ref<engine::GameObject> EquipDownBtn, GetBtn, discountobj;
    engine::Ref<engine::ui::Text> buyButtonText;
    std::int64_t OverTimePoint = 0;
    std::string ShopNo, EquipNo;
    bool isreducetime = false;
    std::shared_ptr<ShopItemInfo> _shopInfo;
    bool isdd = false;

    EquipOverTimeItem();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // A pair (shop number, expiry time in ms).
    void itemRefresh(const std::any& value) override;
    void MoneyUpdate(std::int64_t);
    void BuyBtnMethod();
    void EquipDownMethod();

    // "{n} days" from a day up, else "{n} hours"; "ui_forever" for 0 when `forever` is asked.
    static std::string durationText(int seconds, bool forever);
    // The discount shown for a shop number: 100 minus the last listing percent, 0 for none.
    static int discountOff(const std::string& shopno);

    static void describe(engine::TypeBuilder<EquipOverTimeItem>& t);

private:
    engine::Routine LeftTimeRefresh();

    engine::RoutineHandle countdown_;
    Callback<std::int64_t> money_;
};

}  // namespace game
