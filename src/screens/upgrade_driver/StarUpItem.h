#pragma once
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// A consumed item of the star-up window: its icon and "held/needed", red while short.
class StarUpItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Image> ItemIcon;
    engine::Ref<engine::ui::Text> CountText;

    void objEnable() override;
    void itemRefresh(const std::any& value) override;
    static void describe(engine::TypeBuilder<StarUpItem>& t);
};

}  // namespace game
