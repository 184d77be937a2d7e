#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/shop/ShopIcons.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class DelayDestroy;

// One amount of a currency or of a numbered thing, as a cost list shows it.
struct MoneyItemData {
    MoneyItemData(std::string type, std::int32_t count) : type(std::move(type)), count(count) {}
    std::string type;
    std::int32_t count;
};

// A cost row: the icon of the currency or thing and the bare number.
class MoneyItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> count;

    // A MoneyItemData.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;

    static void describe(engine::TypeBuilder<MoneyItem>& t);

private:
    IconSlot iconSlot_;
};

// A floating amount that removes itself after its delay; back in the pool earlier, it is not removed.
class MoneyMsg : public ObjectCache {
public:
    engine::Ref<engine::GameObject> animatObj;
    engine::Ref<DelayDestroy> DestroyObj;
    engine::Ref<engine::ui::Text> MoneyCount;

    void MsgRefresh(std::int64_t count);
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;

    static void describe(engine::TypeBuilder<MoneyMsg>& t);
};

}  // namespace game
