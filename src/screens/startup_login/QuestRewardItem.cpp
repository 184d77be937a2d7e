/*
 * Fills a pooled reward cell with the text and icon that HelperService derives from the reward's
 * type, count and lift.
 */
#include "screens/startup_login/QuestRewardItem.h"

#include "base/Services.h"
#include "data/DataRewardBase.h"
#include "data/HelperService.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void QuestRewardItem::itemRefresh(const std::any& value) {
    const auto* reward = std::any_cast<RewardBaseData>(&value);
    if (!reward) return;
    const RewardDescription d =
        Services::current().get<HelperService>().rewardDescription(reward->type, reward->count, reward->lift);
    if (RewardCount) RewardCount->setText(d.des.value_or(""));
    if (!RewardIcon) return;
    // Hidden first, so that a reused cell does not go on showing its former reward's icon when the
    // description lacks a source key or an icon name.
    RewardIcon->setEnabled(false);
    if (d.sourcekey.empty() || !d.iconname) return;
    RewardIcon->setSprite(*d.iconname);
    RewardIcon->setEnabled(true);
}

void QuestRewardItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale(glm::vec3(1.0f));
}

void QuestRewardItem::describe(engine::TypeBuilder<QuestRewardItem>& t) {
    t.field("RewardIcon", &QuestRewardItem::RewardIcon).field("RewardCount", &QuestRewardItem::RewardCount);
}

}  // namespace game
