/*
 * Keeps a row of buff icons in step with the room's buff events for one tank. An add event updates
 * the slot already shown for that buff or takes one from the object pool, while a remove event,
 * the slot's own callback or the tank's leaving gives slots back. The map from buff id to slot is
 * the shared state, and Awake must run first because it starts the listening.
 */
#include "battle/tanks/buffs/BuffGroup.h"

#include <array>
#include <string_view>

#include <glm/vec3.hpp>

#include "base/Services.h"
#include "battle/tanks/buffs/BuffSlots.h"
#include "core/GameEventListeners.h"
#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "data/DataBuff.h"
#include "engine/GameObject.h"

namespace game {
namespace {

// Buffs of drivers and accessories show on their own screens, not in the battle's icon rows.
bool hasNoIcon(std::string_view buffId) {
    // Matched anywhere in the id and case-sensitive: "driver_12" is caught, "Driver_12" is not.
    static constexpr std::array<std::string_view, 3> kinds{"driver_", "accessory_", "AccessoryV_"};
    for (const auto kind : kinds)
        if (buffId.find(kind) != std::string_view::npos) return true;
    return false;
}

}  // namespace

// The callbacks are bound once and kept as members, so listen(false) hands over the same objects
// that listen(true) registered.
BuffGroup::BuffGroup()
    : buffAdd_(decltype(buffAdd_)::bind(this, &BuffGroup::msgBuffAdd)),
      buffRemove_(decltype(buffRemove_)::bind(this, &BuffGroup::msgBuffRemove)),
      tankLeave_(decltype(tankLeave_)::bind(this, &BuffGroup::msgTankLeave)) {}

void BuffGroup::Awake() {
    mTrans_ = transform();
    listen(true);
    // One slot made ahead, so the first icon of the battle is not made while it plays.
    ObjectCachePool* pool = ObjectCachePool::instance();
    if (!pool || !buffSlotPrefab) return;
    engine::GameObject* prefab = buffSlotPrefab.get();
    store(pool->ocpNewDefault(prefab->name(), prefab, nullptr, glm::vec3(0)));
}

void BuffGroup::OnDestroy() {
    listen(false);
}

// The flag makes a repeated call with the same value harmless, so no handler is registered twice.
void BuffGroup::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    listenGameEvent(on, GameEvents::EVT_ROOM_BUFF_ADD, buffAdd_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_LEAVE, tankLeave_);
    listenGameEvent(on, GameEvents::EVT_ROOM_BUFF_REMOVE, buffRemove_);
}

void BuffGroup::store(const engine::Ref<ObjectCache>& slot) {
    if (ObjectCachePool* pool = ObjectCachePool::instance()) pool->Store(slot, false);
}

void BuffGroup::msgBuffAdd(BuffData buff, bool) {
    if (buff.tankid != receiveTrankId || hasNoIcon(buff.buffid)) return;
    const auto table = DataAccessor::instance().bufGetData();
    if (!table || !table->buffExist(buff.buffid) || !table->buffIsShow(buff.buffid) ||
        table->buffGetIcon(buff.buffid).empty())
        return;
    auto& slots = Services::current().get<BuffSlots>();
    // A repeated add for a shown buff refreshes its slot in place. An entry whose slot reference
    // is empty falls through and gets a new one.
    if (const auto it = buffMaps_.find(buff.buffid); it != buffMaps_.end() && it->second) {
        slots.bufCDUpdate(*it->second->gameObject(), buff);
        return;
    }
    ObjectCachePool* pool = ObjectCachePool::instance();
    engine::GameObject* prefab = buffSlotPrefab.get();
    if (!pool || !prefab) return;
    ObjectCache* slot = pool->ocpNewDefault(prefab->name(), prefab, mTrans_, glm::vec3(0));
    // insert_or_assign also replaces an entry with an empty reference, which a plain insert would
    // leave in the map.
    buffMaps_.insert_or_assign(buff.buffid, engine::Ref<ObjectCache>(slot));
    // The callback may run later, so it holds a checked reference and not a bare this.
    engine::Ref<BuffGroup> self(this);
    slots.bufRefresh(*slot->gameObject(), buff, [self](const std::string& buffId) {
        if (self) self->msgBuffRemove(self->receiveTrankId, buffId);
    });
}

void BuffGroup::msgBuffRemove(std::int64_t tankId, std::string buffId) {
    if (tankId != receiveTrankId) return;
    const auto it = buffMaps_.find(buffId);
    if (it == buffMaps_.end()) return;
    // Copied before the erase, which destroys the map's own reference.
    const engine::Ref<ObjectCache> slot = it->second;
    buffMaps_.erase(it);
    store(slot);
}

void BuffGroup::msgTankLeave(std::int64_t tankId) {
    if (tankId == receiveTrankId) bufClean();
}

void BuffGroup::bufClean() {
    // The map is emptied before the slots are stored. A moved-from map has no guaranteed content,
    // hence the explicit clear.
    const auto slots = std::move(buffMaps_);
    buffMaps_.clear();
    for (const auto& [id, slot] : slots) store(slot);
}

}  // namespace game
