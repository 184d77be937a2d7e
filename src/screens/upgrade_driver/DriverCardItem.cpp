/*
 * Fades, stacks and fills one carousel card according to its position index, where 0 is the front.
 * onRefresh binds the driver and tint, onPositionChanged updates order and opacity during a move,
 * and onMoveFinished announces the driver. Two flags, isShow and isStarMove, make the raise and
 * the announcement happen once per arrival.
 */
#include "screens/upgrade_driver/DriverCardItem.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataShop.h"
#include "data/DriverInfo.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "protocol/account_items/user.h"
#include "screens/garage/GarageIcons.h"
#include "screens/upgrade_driver/DriverWindowData.h"
#include "services/ModuleServices.h"

namespace game {

// Changes opacity alone, so the dark or white tint set in onRefresh survives the fading.
void DriverCardItem::setAlpha(float a) {
    if (auto* icon = driverIcon.get()) {
        glm::vec4 c = icon->color();
        c.a = a;
        icon->setColor(c);
    }
}

void DriverCardItem::cardEnable() {
    CardUI::cardEnable();
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(transform())) {
        rect->setOffsetMin({0, 0});
        rect->setOffsetMax({0, 0});
    }
    transform()->setLocalScale({1, 1, 1});
}

void DriverCardItem::setCurPosIdx(int idx) {
    CardUI::setCurPosIdx(idx);
    // Leaving the front rearms the raise in onPositionChanged for the next arrival.
    if (idx != 0)
        isShow = false;
    else
        setAlpha(1);
}

void DriverCardItem::onPositionChanged(float x, float y, float z, float percent) {
    if (percent > 0.5f && curPosIdx == 0 && !isShow) {
        isShow = true;
        transform()->SetAsLastSibling();
    } else if (percent > 0 && curPosIdx == 2) {
        transform()->SetAsFirstSibling();
    }
    // At index 0 the card fades in over the third fifth or so of the move: 0.5 gives 0, 0.6 gives
    // 0.5 and 0.7 gives 1. At 1 or 3 it fades out early: 0.1 gives 0.5 and 0.2 gives 0. Other
    // cases stay invisible.
    float alpha = 0;
    if (curPosIdx == 0 && percent > 0.5f)
        alpha = std::min(1.0f, 5 * percent - 2.5f);
    else if ((curPosIdx == 1 || curPosIdx == 3) && percent < 0.5f)
        alpha = std::max(0.0f, 1 - 5 * percent);
    setAlpha(alpha);
    CardUI::onPositionChanged(x, y, z, percent);
}

void DriverCardItem::onMoveFinished() {
    CardUI::onMoveFinished();
    if (curPosIdx != 0) {
        // Resting away from the front arms the broadcast again. Without a driver number the flag
        // stays armed, so nothing is announced or lost.
        isStarMove = true;
    } else if (isStarMove && !curDriverNo.empty()) {
        isStarMove = false;
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_DRIVER_SELECT), curDriverNo, false);
    }
}

void DriverCardItem::onRefresh(const std::any& datas, engine::Transform* targetTrans, CardsPanel* panel,
                               int focusIdx, int dataLength, ScrollType scrollStyle) {
    CardUI::onRefresh(datas, targetTrans, panel, focusIdx, dataLength, scrollStyle);
    const auto* row = std::any_cast<std::shared_ptr<DriverInfo>>(&datas);
    if (!row || !*row) return;
    curDriverNo = (*row)->driverId;
    loadIcon(driverIcon, "icon_driver", (*row)->driverIcon);
    // A driver without a shop row has no limit to show; one the player holds already is no longer locked
    // away, whatever the hiring limits say.
    const auto shop = driver_data::shopRowOf(curDriverNo);
    const protocol::User* user = driver_data::user();
    auto* services = driver_data::services();
    const bool owned = services && services->drcHandle.drcGetDriver(curDriverNo);
    // Falling short of either limit is enough: with limits of level 10 and VIP 2, a player at
    // level 12 and VIP 1 sees the card dark.
    const bool dark =
        !owned && shop && user && (user->lv() < shop->userLvlimit || user->vip() < shop->viplimit);
    // This writes full opacity, so setAlpha has to follow to hide cards that are not in front.
    if (auto* icon = driverIcon.get()) icon->setColor(dark ? glm::vec4{0, 0, 0, 1} : glm::vec4{1, 1, 1, 1});
    setAlpha(curPosIdx == 0 ? 1.0f : 0.0f);
}

void DriverCardItem::describe(engine::TypeBuilder<DriverCardItem>& t) {
    t.inherit<CardUI>().field("driverIcon", &DriverCardItem::driverIcon);
}

}  // namespace game
