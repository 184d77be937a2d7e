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

// One reward cell of a quest row: the reward's icon and its amount or duration.
class QuestRewardItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Image> RewardIcon;
    engine::Ref<engine::ui::Text> RewardCount;

    // A RewardBaseData.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;

    static void describe(engine::TypeBuilder<QuestRewardItem>& t);
};

}  // namespace game
