/*
 * Runs one pooled buff icon. A refresh stores the group's callback, starts the ring from the time
 * left on the room clock, and only then looks up the icon. When the ring finishes, the stored
 * callback gets the buff's id. The service forwards calls to the BuffSlot component on a slot
 * object and ignores an object that has none.
 */
#include "screens/battle_hud/BuffSlot.h"

#include <algorithm>

#include "data/DataAccessor.h"
#include "data/DataBuff.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Sprite.h"
#include "helpers/TankUtils.h"
#include "screens/battle_hud/HudSprites.h"
#include "services/room_team/RoomCaster.h"
#include "ui/CDComponent.h"

namespace game {
namespace {

constexpr const char* kBuffBundle = "icon_buff";

std::int64_t roomNow() {
    return RoomCaster::instance ? RoomCaster::instance->rmGetCurSevRmTime() : 0;
}

}  // namespace

void BuffSlot::describe(engine::TypeBuilder<BuffSlot>& t) {
    t.field("icon", &BuffSlot::icon).field("cdObj", &BuffSlot::cdObj).field("buffId", &BuffSlot::buffId);
}

void BuffSlot::objInit(const std::string& key) {
    // The callback holds its own reference and tests it, so a ring that is gone when the sprite
    // arrives is skipped.
    engine::Ref<CDComponent> ring = cdObj;
    TankUtils::tkuGetSpriteHolderRes(
        kBuffBundle, "ui_buff_cd",
        [ring](const TankUtils::SpritePtr& sprite) {
            if (ring && sprite) ring->ResetSprite(sprite->name);
        },
        false);
    ObjectCache::objInit(key);
}

void BuffSlot::objEnable() {
    transform()->setLocalScale(glm::vec3(1.0f));
    ObjectCache::objEnable();
}

void BuffSlot::objDisable(engine::Transform* poolroot) {
    // The ring is stopped before the slot goes back to the pool, so a slot taken out again does
    // not carry the last buff's countdown.
    if (auto* ring = cdObj.get()) ring->cdStop(false, 0);
    ObjectCache::objDisable(poolroot);
}

void BuffSlot::bufRefresh(const BuffData& buff, BuffSlots::Finished finsihedCallback) {
    // Stored before the countdown starts: with no ring and no time left, bufCDUpdate reports the
    // end at once through this callback.
    finsihedCallback_ = std::move(finsihedCallback);
    buffId = buff.buffid;
    bufCDUpdate(buff);
    const auto table = DataAccessor::instance().bufGetData();
    if (!table || !table->buffExist(buff.buffid)) {
        // The ring is already running here, so a buff without a table row still reports its end.
        engine::Debug::LogWarning("buff slot: no buff row " + buff.buffid + ", no icon");
        if (icon) icon->gameObject()->SetActive(false);
        return;
    }
    showHudSprite(icon, kBuffBundle, table->buffGetIcon(buff.buffid));
}

void BuffSlot::bufCDUpdate(const BuffData& buff) {
    buffUserId = buff.tankid;
    // An end already past counts as 0, and part seconds are dropped: 2900 ms left plays as 2 s,
    // 900 ms as 0.
    const auto left = std::max<std::int64_t>(0, buff.endtime - roomNow());
    const auto seconds = static_cast<float>(left / 1000);
    engine::Ref<BuffSlot> self(this);
    // Copied, so the ring reports the buff it was started for even if the slot's buffId has
    // changed since.
    const std::string id = buff.buffid;
    const auto ended = [self, id] {
        if (self && self->finsihedCallback_) self->finsihedCallback_(id);
    };
    if (auto* ring = cdObj.get())
        ring->cdPlay(seconds, 0, true, ended, 360, true);
    else if (seconds == 0)
        ended();
}

void BuffSlotService::bufRefresh(engine::GameObject& slot, const BuffData& buff, Finished finished) {
    if (auto* s = slot.GetComponent<BuffSlot>()) s->bufRefresh(buff, std::move(finished));
}

void BuffSlotService::bufCDUpdate(engine::GameObject& slot, const BuffData& buff) {
    if (auto* s = slot.GetComponent<BuffSlot>()) s->bufCDUpdate(buff);
}

}  // namespace game
