/*
 * Drives three marks that tell whether equipment parts can be levelled up, are being levelled up
 * or have finished. Messenger events for equipment, items and currency, along with Start, lead to
 * one full recomputation in CheckEquipNotice. That reads the player, the equipment services and
 * the part table anew each time and keeps no result besides the active state of the marks. The
 * finished event has its own handler, which filters by equipment number first.
 */
#include "helpers/EquipNotice.h"

#include <algorithm>

#include "core/Callback.h"
#include "core/GameEvents.h"
#include "core/MemberListener.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataEquipPart.h"
#include "engine/GameObject.h"
#include "helpers/HelperUtils.h"
#include "lua/Util.h"
#include "net/Player.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/user.h"
#include "services/ModuleServices.h"

namespace game {
namespace {

using E = GameEvents;

// A mark whose reference yields null is skipped, so a button may carry fewer than three marks.
void setActive(const engine::Ref<engine::GameObject>& mark, bool on) {
    if (auto* go = mark.get()) go->SetActive(on);
}

// The element of a per-star or per-level list as a number; none past either end.
std::optional<std::int64_t> element(const TextArray& list, std::int64_t index) {
    if (!list || index < 0 || index >= static_cast<std::int64_t>(list->size())) return std::nullopt;
    return HelperConversions::hlpObjectToLong((*list)[static_cast<std::size_t>(index)]);
}

}  // namespace

void EquipNotice::describe(engine::TypeBuilder<EquipNotice>& t) {
    t.field("neqlvUp", &EquipNotice::neqlvUp)
        .field("neqlving", &EquipNotice::neqlving)
        .field("neqlvOver", &EquipNotice::neqlvOver)
        .field("EquipNo", &EquipNotice::EquipNo);
}

// Adding and removing run through the same list, so a listener added here is also removed on
// destruction. The type arguments must match the parameters of the handler.
void EquipNotice::subscribe(bool add) {
    listenMember<>(add, gameEventName(E::EVT_EQUIP_NOTICE_UPDATE), this, &EquipNotice::refresh);
    listenMember<>(add, gameEventName(E::EVT_EQP_UPDATE), this, &EquipNotice::refresh);
    listenMember<>(add, gameEventName(E::EVT_ITM_UPDATE), this, &EquipNotice::refresh);
    listenMember<std::int64_t, std::string, float>(add, gameEventName(E::EVT_PLY_ECC_UPDATE), this,
                                                   &EquipNotice::onCurrency);
    listenMember<std::string>(add, gameEventName(E::EVT_TIME_NOTICE_EQUIP_LVUP_OVER), this,
                              &EquipNotice::OnLevelUpOver);
}

void EquipNotice::Awake() {
    subscribe(true);
}

// The listeners were registered with this object's address, so they have to go before the
// component does.
void EquipNotice::OnDestroy() {
    subscribe(false);
}

// Works in two passes: the first counts running level-ups over all equipment, because the limit is
// shared, and the second sets the marks for the equipment asked for. With no services, user or
// equipment it returns early and leaves the marks as they were.
void EquipNotice::CheckEquipNotice(const std::string& equipno) {
    auto* services = ModuleServices::current();
    Player* player = Player::current();
    if (!services || !player || !player->user) return;
    const EquipCaster& caster = services->eqcHandle;
    const auto equips = caster.eqcGetEquips();
    if (equips.empty()) return;

    std::vector<std::shared_ptr<protocol::EquipPart>> parts;
    for (const auto& equip : equips) {
        const std::string no = equip->equipno().value_or("");
        // Temporary equipment and coatings are left out of the running count; this filter applies
        // to the count alone.
        if (HelperUtils::hlpIsTempEquip(HelperConversions::hlpObjectToInt(no)) ||
            HelperUtils::hlpGetItemType(no) == "itm_type_coating")
            continue;
        parts.insert(parts.end(), equip->part().begin(), equip->part().end());
    }
    const auto maxRunning = Util::CallMethodPRet<std::int64_t>("MaxLvupingCount");
    // A part counts from an uptime of 1 on, including one whose time has passed but is still set.
    // With uptimes 0, 500 and 900 and a limit of 2, the limit is reached.
    const auto running =
        std::count_if(parts.begin(), parts.end(), [](const auto& p) { return p->uptime() >= 1; });
    const bool limitReached = running >= maxRunning;

    // The loop below only switches marks on, so they must all be cleared first.
    setActive(neqlvUp, false);
    setActive(neqlving, false);
    setActive(neqlvOver, false);
    // The server time is divided down from milliseconds, since uptime is compared with it in
    // seconds.
    const std::int64_t now = player->plyGetCurSeverTime() / 1000;
    const auto table = DataAccessor::instance().eqpPartGetData();
    for (const auto& equip : equips) {
        const std::string no = equip->equipno().value_or("");
        if ((equipno != "all" && no != equipno) || caster.eqcGetLeftTime(no) == 0 || equip->part().empty())
            continue;
        for (const auto& part : equip->part()) {
            const std::string key = part->id().value_or("");
            const auto row = table ? table->eqpGetEquipPart(key) : nullptr;
            // A part the table does not know, or a star without a level cap, cannot be levelled.
            const auto maxLv = row ? element(row->maxlv, equip->star() - 1) : std::nullopt;
            // The cap is listed per star, counted from 1, so star 3 reads entry 2 and star 0 finds
            // none. A part at its cap is skipped before its cost is looked up.
            if (!maxLv || part->lv() >= *maxLv) continue;
            std::optional<std::string> currency;
            const auto cost = HelperUtils::hlpGetEquipUpCost(key, part->lv() - 1, currency);
            HelperUtils::itemlimitinfo info;
            const bool lacks = currency && HelperUtils::hlpItemLimit(*currency, cost, info);
            const auto levels = row->lvupsl ? static_cast<std::int64_t>(row->lvupsl->size()) : 0;
            // Levels past the list use its last entry: with 10 entries, a part at level 15 reads
            // index 9. A missing or empty list gives index -1, hence no value, and the player
            // level needed is then 0.
            const auto needLv = element(row->lvupsl, std::min<std::int64_t>(levels - 1, part->lv() - 1));
            if (!lacks && !limitReached && part->uptime() < 1 && player->user->lv() >= needLv.value_or(0))
                setActive(neqlvUp, true);
            // An uptime equal to now still counts as running: at 1000, a part with 999 has
            // finished and one with 1000 has not. Different parts can light different marks at
            // once.
            if (part->uptime() > 0) setActive(part->uptime() < now ? neqlvOver : neqlving, true);
        }
    }
}

// A notice tied to one equipment number ignores the event of any other.
void EquipNotice::OnLevelUpOver(std::string equipno) {
    if (EquipNo == "all") {
        auto* services = ModuleServices::current();
        const auto equip = services ? services->eqcHandle.eqcGetEquip(equipno) : nullptr;
        if (equip && equip->used() > 0) {
            setActive(neqlvUp, false);
            setActive(neqlving, false);
            setActive(neqlvOver, true);
        }
        CheckEquipNotice(equipno);
    } else if (equipno == EquipNo) {
        CheckEquipNotice(equipno);
    }
}

void registerHelperTypes(engine::TypeRegistry& types) {
    types.add<EquipNotice>("EquipNotice");
}

}  // namespace game
