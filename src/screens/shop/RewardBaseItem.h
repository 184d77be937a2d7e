#pragma once
#include <any>
#include <string>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/shop/ShopIcons.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

struct RewardBaseData;

// One reward line of a list: its icon and its amount, or the time it lasts.
class RewardBaseItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> value;

    // What a line shows: the icon's bundle and name and the text.
    struct Look {
        std::string bundle = "icon_item";
        std::string iconName;
        std::string text;
    };
    static Look lookOf(const RewardBaseData& line);

    // A RewardBaseData.
    void itemRefresh(const std::any& datas) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;

    static void describe(engine::TypeBuilder<RewardBaseItem>& t);

private:
    IconSlot iconSlot_;
};

}  // namespace game
