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

// One step of the invite rewards: "invite n friends" and what it pays.
class FaceBookFriendRewardItem : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Panel/FaceBookFriendRewardItem";

    engine::Ref<engine::ui::Image> RewardIcon;
    engine::Ref<engine::ui::Text> RewardCount, Des;

    // A std::pair<std::int32_t, RewardBaseData>: the invite count and its first reward.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;

    static void describe(engine::TypeBuilder<FaceBookFriendRewardItem>& t);
};

}  // namespace game
