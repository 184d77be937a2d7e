/*
 * Fills a reward cell from a type-erased value and binds its two fields under the names its
 * template uses.
 */
#include "screens/activity/LevelRewardItem.h"

#include "data/DataRewardBase.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/mail/MailRewardItem.h"
#include "screens/team_match/TeamMatchUi.h"

namespace game {

void LevelRewardItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void LevelRewardItem::itemRefresh(const std::any& value) {
    // The pointer form of any_cast gives null for another type instead of throwing, and the cell
    // then keeps its former content.
    const auto* reward = std::any_cast<RewardBaseData>(&value);
    if (!reward) return;
    team_match::setText(rewarddes, showRewardIcon(rewardIcon, reward->type, reward->count, reward->lift));
}

void LevelRewardItem::describe(engine::TypeBuilder<LevelRewardItem>& t) {
    t.field("rewardIcon", &LevelRewardItem::rewardIcon).field("rewarddes", &LevelRewardItem::rewarddes);
}

// Binds the inherited fields, so itemRefresh serves both templates unchanged.
void SigninDayRewardItem::describe(engine::TypeBuilder<SigninDayRewardItem>& t) {
    t.field("icon", &LevelRewardItem::rewardIcon).field("value", &LevelRewardItem::rewarddes);
}

}  // namespace game
