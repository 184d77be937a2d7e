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

// A small reward cell: the reward's icon and its amount text.
class LevelRewardItem : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kSmallTemplate = "Prefab/UI/Panel/LevelRewardItemsmall";

    engine::Ref<engine::ui::Image> rewardIcon;
    engine::Ref<engine::ui::Text> rewarddes;

    void objEnable() override;
    // A RewardBaseData.
    void itemRefresh(const std::any& value) override;

    static void describe(engine::TypeBuilder<LevelRewardItem>& t);
};

// The same cell in a continuous-login day row, whose template names its parts `icon` and `value`.
class SigninDayRewardItem : public LevelRewardItem {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Panel/SigninDayRewardItem";
    static void describe(engine::TypeBuilder<SigninDayRewardItem>& t);
};

}  // namespace game
