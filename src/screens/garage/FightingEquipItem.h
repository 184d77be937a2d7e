#pragma once
#include <any>
#include <string>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// One equipment of the battle's tank change.
class FightingEquipItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> EquipName;
    engine::Ref<engine::ui::Image> EquipIcon;
    engine::Ref<engine::ui::Button> ChangeBtn;
    std::string _itemId;

    void objEnable() override;
    // A shop row (ShopItemInfo).
    void itemRefresh(const std::any& value) override;
    void ChangeBtnDown();

    static void describe(engine::TypeBuilder<FightingEquipItem>& t);
};

}  // namespace game
