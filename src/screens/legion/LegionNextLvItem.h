#pragma once
#include <any>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// One legion level of the level list (a `LegionInfo` row): its bonuses, member cap and badge.
class LegionNextLvItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> itemNameTx, nextlvEquipTx, nextlvExpTx, nextlvDollarTx, nextlvMaxMemberTx;
    engine::Ref<engine::ui::Image> nextlvlegionlvIcon;

    void itemRefresh(const std::any& value) override;
    void objEnable() override;

    static void describe(engine::TypeBuilder<LegionNextLvItem>& t);
};

}  // namespace game
