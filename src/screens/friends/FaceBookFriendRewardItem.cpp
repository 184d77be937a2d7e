#include "screens/friends/FaceBookFriendRewardItem.h"

#include <utility>

#include "data/DataRewardBase.h"
#include "data/HelperTimeTexts.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperRewards.h"
#include "screens/team_match/TeamMatchUi.h"
#include "ui/ItemPanel.h"

namespace game {

using namespace team_match;

void FaceBookFriendRewardItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void FaceBookFriendRewardItem::itemRefresh(const std::any& value) {
    const auto* step = std::any_cast<std::pair<std::int32_t, RewardBaseData>>(&value);
    if (!step) return;
    const auto& [count, reward] = *step;
    setText(Des, fillPlaceholders(text("ui_friendfacebook_rewarditem_des"), {std::to_string(count)}));
    std::string bundle = "icon_item";
    std::optional<std::string> icon = std::string("ui_coin"), des;
    HelperRewards::GetUnKnowIdResourceAndDes(reward.type, reward.count, reward.lift, bundle, icon, des);
    setText(RewardCount, des.value_or(""));
    if (!bundle.empty() && icon) {
        if (auto* image = RewardIcon.get()) image->setEnabled(false);
        loadSprite(RewardIcon, bundle, *icon);
    }
}

void FaceBookFriendRewardItem::describe(engine::TypeBuilder<FaceBookFriendRewardItem>& t) {
    t.field("RewardIcon", &FaceBookFriendRewardItem::RewardIcon)
        .field("RewardCount", &FaceBookFriendRewardItem::RewardCount)
        .field("Des", &FaceBookFriendRewardItem::Des);
}

}  // namespace game
