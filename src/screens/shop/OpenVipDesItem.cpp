/*
 * Draws one VIP level as a pooled row and handles the taps on its gift. A refresh stores the
 * level, fills the texts and the nested privilege lines, then picks one of three gift states from
 * the player's VIP level and the claim map. The tap handlers read those two sources again instead
 * of relying on what is drawn. The claimable state also runs a scaling routine, which has to be
 * stopped whenever the state changes or the row goes back to the pool.
 */
#include "screens/shop/OpenVipDesItem.h"

#include <fmt/format.h>

#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataReward.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperStanding.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "screens/shop/VipRows.h"
#include "services/ModuleServices.h"
#include "services/social/ActiveLuaWrapper.h"
#include "ui/ItemPanel.h"
#include "ui/PanelFill.h"
#include "ui/UIManager.h"

namespace game {
namespace {

// A missing player or user counts as VIP 0, so levels from 1 up then show as locked unless they
// are claimed.
std::int32_t playerVip() {
    Player* player = Player::current();
    return player && player->user ? player->user->vip() : 0;
}

void show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* o = go.get()) o->SetActive(on);
}

}  // namespace

// Any non-zero entry for this level counts as claimed. The map is asked on each call, so the
// answer follows the service without a copy kept in the row.
bool OpenVipDesItem::claimed() const {
    return ActiveLuaWrapper::actGetActiveVipBagGetMap(curvipcount) != 0;
}

void OpenVipDesItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale(glm::vec3(1.0f));
}

void OpenVipDesItem::objDisable(engine::Transform* poolroot) {
    // Stopped before the base class takes the row, so the next user of this object finds the gift
    // at normal scale and no routine working on it.
    pulse(false);
    ObjectCache::objDisable(poolroot);
}

// The running routine is stopped first, so repeated refreshes never leave two of them scaling the
// same object. The scale is reset because a stop can come in the middle of a growth step. On an
// inactive object no routine is started, and the gift simply stays at scale 1.
void OpenVipDesItem::pulse(bool on) {
    if (pulse_ && !pulse_.isDone()) StopCoroutine(pulse_);
    if (auto* o = VipBagUnGetObj.get()) o->transform()->setLocalScale(glm::vec3(1.0f));
    if (on && gameObject()->activeInHierarchy()) pulse_ = StartCoroutine(pulseRoutine());
}

// Grows the gift from scale 1 to just under 1.3 in about one second, then jumps back to 1 and
// repeats; halfway, at t = 0.5, the scale is 1.15. The loop has no exit of its own, so pulse()
// must end it. The reference is resolved at every step because the object may go away between
// waits.
engine::Routine OpenVipDesItem::pulseRoutine() {
    for (;;) {
        for (float t = 0; t < 1.0f; t += 1.0f / 30) {
            if (auto* o = VipBagUnGetObj.get()) o->transform()->setLocalScale(glm::vec3(1.0f + 0.3f * t));
            co_await engine::WaitForSeconds{1.0 / 30};
        }
    }
}

void OpenVipDesItem::itemRefresh(const std::any& value) {
    const auto* level = std::any_cast<std::int32_t>(&value);
    if (!level) return;
    curvipcount = *level;
    if (auto* img = CurVipIcon.get()) {
        const auto sprite = HelperStanding::GetVipIconSprite(curvipcount);
        img->setSprite(sprite ? sprite->name : "");
        img->setEnabled(sprite != nullptr);
    }
    if (auto* t = CurVipText.get()) t->setText("");
    const auto targets = vip::levelTargets();
    // Levels count from 1 and the list from 0, so level 3 reads entry 2. A level outside the list
    // leaves the text untouched.
    if (auto* t = CurVipNeedExpCount.get();
        t && curvipcount >= 1 && curvipcount <= static_cast<int>(targets.size()))
        t->setText(std::to_string(targets[static_cast<std::size_t>(curvipcount - 1)]));
    NameAndCountDate = vip::privilegeLines(curvipcount);
    if (!NameAndCountDate.empty() && RewardItemPanel)
        fillPanel(RewardItemPanel.get(), NameAndCountDate, kLineTemplate);
    // All three markers are hidden first, as a reused row may still show the state of another
    // level. Claimed is tested before the level, so a claimed gift stays claimed whatever the
    // player's level is now. With VIP 3 and nothing claimed, row 2 is claimable and row 4 is
    // locked.
    show(VipBagUnGetObj, false);
    show(VipBagLockObj, false);
    show(VipBagGetObj, false);
    if (claimed()) {
        pulse(false);
        show(VipBagGetObj, true);
    } else if (playerVip() >= curvipcount) {
        show(VipBagUnGetObj, true);
        pulse(true);
    } else {
        pulse(false);
        show(VipBagLockObj, true);
    }
}

void OpenVipDesItem::GetVipGag() {
    HelperGeneral::hlpPlyButtonSound();
    auto* services = ModuleServices::current();
    // Checked again at the tap, since the row may have been drawn before the level or the claim
    // changed. Nothing in the row changes here; it is redrawn by a later itemRefresh.
    if (!services || playerVip() < curvipcount || claimed()) return;
    services->socHandle.sevGetVipRewardRequest(curvipcount);
}

void OpenVipDesItem::ShowVipBagContent() {
    HelperGeneral::hlpPlyButtonSound();
    // The preview is only for levels the player has not reached; for a claimable or claimed gift
    // the tap just plays its sound.
    if (playerVip() >= curvipcount || claimed()) return;
    const auto config = DataAccessor::instance().configGetData();
    if (!config) return;
    const auto rewards = config->dtcGetVipRewards();
    if (curvipcount < 1 || curvipcount > static_cast<int>(rewards.size())) return;
    const auto lines = DataAccessor::instance().rwdGetData()->drbGetReward(rewards[curvipcount - 1]);
    if (lines.empty()) return;
    UIManager::UIMShowShowContentWindow(
        formatComposite(Localization::Get("vip_level_reward_title"), {std::to_string(curvipcount)}), lines,
        Localization::Get("ui_makesure"), "", std::nullopt, nullptr, false, false);
}

void OpenVipDesItem::describe(engine::TypeBuilder<OpenVipDesItem>& t) {
    t.field("RewardItemPanel", &OpenVipDesItem::RewardItemPanel)
        .field("CurVipText", &OpenVipDesItem::CurVipText)
        .field("CurVipIcon", &OpenVipDesItem::CurVipIcon)
        .field("CurVipNeedExpCount", &OpenVipDesItem::CurVipNeedExpCount)
        .field("VipBagUnGetObj", &OpenVipDesItem::VipBagUnGetObj)
        .field("VipBagLockObj", &OpenVipDesItem::VipBagLockObj)
        .field("VipBagGetObj", &OpenVipDesItem::VipBagGetObj)
        .method("GetVipGag", &OpenVipDesItem::GetVipGag)
        .method("ShowVipBagContent", &OpenVipDesItem::ShowVipBagContent);
}

void VIPPowerItem::itemRefresh(const std::any& value) {
    // The pair must have exactly these types, which are those of the NameAndCountDate elements. A
    // pair with a 32-bit count would be ignored.
    const auto* line = std::any_cast<std::pair<std::string, std::int64_t>>(&value);
    if (!line) return;
    if (auto* t = Des.get()) t->setText(line->first);
    if (auto* t = AddCount.get()) t->setText(vip::privilegeValue(line->first, line->second));
}

void VIPPowerItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale(glm::vec3(1.0f));
}

void VIPPowerItem::describe(engine::TypeBuilder<VIPPowerItem>& t) {
    t.field("Des", &VIPPowerItem::Des).field("AddCount", &VIPPowerItem::AddCount);
}

}  // namespace game
