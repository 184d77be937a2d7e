/*
 * Draws one reward as an icon and an amount, and switches on its marks once it is won. itemRefresh
 * stores the reward and clears the marks; itemSelect later compares that stored reward with the
 * one RoomCaster holds, so a refresh has to come first.
 */
#include "screens/battle_hud/WinRewardCard.h"

#include "base/Services.h"
#include "data/HelperService.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"

namespace game {

void WinRewardCard::itemRefresh(const std::any& value) {
    const auto* data = std::any_cast<WinRewardData>(&value);
    if (!data) return;
    reward = *data;
    // The won state has to be cleared, or a card filled with another reward would still answer
    // true in itemSelect(false).
    isSelected = false;
    if (selectObj) selectObj->SetActive(false);
    if (getTx) getTx->SetActive(false);
    const RewardDescription d =
        Services::current().get<HelperService>().rewardDescription(reward.kind, reward.count, reward.count);
    if (countTx) countTx->setText(d.des.value_or(""));
    if (!icon) return;
    // Without an icon name the image is switched off, so the previous sprite does not stay
    // visible.
    icon->setEnabled(d.iconname.has_value());
    if (d.iconname) icon->setSprite(*d.iconname);
}

void WinRewardCard::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale(glm::vec3(1.0f));
}

bool WinRewardCard::itemSelect(bool isAll) {
    const RoomCaster* room = RoomCaster::instance;
    const bool received = room && room->curReceReward && *room->curReceReward == reward;
    // Without a match the earlier state is returned: a card won before still answers true, and no
    // sound is played again.
    if (!isAll && !received) return isSelected;
    if (selectObj) selectObj->SetActive(true);
    if (getTx) getTx->SetActive(true);
    HelperGeneral::playUISound("ui_getitemswindow", std::nullopt);
    isSelected = true;
    return true;
}

void WinRewardCard::describe(engine::TypeBuilder<WinRewardCard>& t) {
    t.field("icon", &WinRewardCard::icon)
        .field("countTx", &WinRewardCard::countTx)
        .field("selectObj", &WinRewardCard::selectObj)
        .field("getTx", &WinRewardCard::getTx);
}

}  // namespace game
