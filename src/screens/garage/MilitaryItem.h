/*
 * Declares a reusable list cell that shows a rank's icon and name and remembers the rank's id, by
 * which the window later finds the cell to mark.
 */
#pragma once
#include <any>
#include <string>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// One rank of the military ranks window.
class MilitaryItem : public ObjectCache, public IPanelItem {
public:
    // The window, not the cell, switches BgIcon on for the current rank and off for others.
    engine::Ref<engine::ui::Image> BgIcon, Icon;
    engine::Ref<engine::ui::Text> name;
    // Set by itemRefresh and compared in MilitaryInforWindow::highlight.
    std::string curmilitaryid;

    void objEnable() override;
    // A MilitaryInfo row.
    void itemRefresh(const std::any& value) override;

    static void describe(engine::TypeBuilder<MilitaryItem>& t) {
        t.field("BgIcon", &MilitaryItem::BgIcon)
            .field("Icon", &MilitaryItem::Icon)
            .field("name", &MilitaryItem::name);
    }
};

}  // namespace game
