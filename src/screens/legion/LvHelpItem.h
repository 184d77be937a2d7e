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

// One player level of the rank help: its rank name and picture (an int row).
class LvHelpItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Image> LVIcon;
    engine::Ref<engine::ui::Text> LVDes;

    void itemRefresh(const std::any& value) override;
    void objEnable() override;

    static void describe(engine::TypeBuilder<LvHelpItem>& t) {
        t.field("LVIcon", &LvHelpItem::LVIcon).field("LVDes", &LvHelpItem::LVDes);
    }
};

}  // namespace game
