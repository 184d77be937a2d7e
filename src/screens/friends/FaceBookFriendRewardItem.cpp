/*
 * Fills one row of the invite rewards from a type-erased value, and sets the row's scale to 1 each
 * time it is enabled. A refresh writes the invite count into a translated sentence, then sets the
 * reward's icon and amount.
 */
#include "screens/friends/FaceBookFriendRewardItem.h"

#include <utility>

#include "data/DataRewardBase.h"
#include "data/HelperTimeTexts.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/mail/MailRewardItem.h"
#include "screens/team_match/TeamMatchUi.h"
#include "ui/ItemPanel.h"

namespace game {

using namespace team_match;

void FaceBookFriendRewardItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void FaceBookFriendRewardItem::itemRefresh(const std::any& value) {
    // The pointer form of any_cast gives null unless the stored type is exactly this pair, so
    // another value leaves the row as it was.
    const auto* step = std::any_cast<std::pair<std::int32_t, RewardBaseData>>(&value);
    if (!step) return;
    const auto& [count, reward] = *step;
    setText(Des, fillPlaceholders(text("ui_friendfacebook_rewarditem_des"), {std::to_string(count)}));
    setText(RewardCount,
            showRewardIcon(RewardIcon, reward.type, reward.count, reward.lift, std::string("ui_coin")));
}

void FaceBookFriendRewardItem::describe(engine::TypeBuilder<FaceBookFriendRewardItem>& t) {
    t.field("RewardIcon", &FaceBookFriendRewardItem::RewardIcon)
        .field("RewardCount", &FaceBookFriendRewardItem::RewardCount)
        .field("Des", &FaceBookFriendRewardItem::Des);
}

}  // namespace game
