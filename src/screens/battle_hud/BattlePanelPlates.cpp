// The battle panel's tanks: the plates over other tanks and buildings, the own health bars and heal
// text, the own buffs, the damage numbers of own hits and the analysis of every kill.
#include <fmt/format.h>

#include "battle/flow/minimap/MiniMap.h"
#include "battle/tanks/buffs/BuffGroup.h"
#include "battle/tanks/entity/Avatar.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/PlayerAvatar.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "core/GameEventListeners.h"
#include "core/HelperConversions.h"
#include "core/Logger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataItem.h"
#include "data/DataNpc.h"
#include "data/Localization.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperItems.h"
#include "helpers/TankUtils.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"
#include "screens/battle_hud/BattlePVPPanel.h"
#include "screens/battle_hud/BattlePanelUi.h"
#include "screens/battle_hud/DamageDirHelper.h"
#include "screens/battle_hud/HudMarkup.h"
#include "screens/battle_hud/PVPPanelItem.h"
#include "screens/battle_hud/UserPortrait.h"
#include "services/room_team/RoomCaster.h"
#include "ui/SliderSP.h"
#include "ui/UIManager.h"

namespace game {

using namespace battle_panel;
using E = GameEvents;

namespace {

// Null comes back when there is no entity manager yet, so every caller tests the pointer before
// using it.
Entity* entityOf(std::int64_t id) {
    EntityManager* entities = EntityManager::instance();
    return entities ? entities->getEntity(id) : nullptr;
}

TankAvatar* ownAvatar() {
    return dynamic_cast<TankAvatar*>(PlayerAvatar::current());
}

// The streak a kill badge shows: icons and voice by the kills since the last own death.
std::pair<int, std::string> streakOf(int kills) {
    // Icons stop at 6 and voices at 7: 2 kills give 2 icons and room_kill2, while 9 kills give 6
    // icons and room_kill7. Zero gives no icons and an empty voice name, which playKillVoice
    // treats as silence.
    if (kills <= 0) return {0, ""};
    const int icons = std::min(kills, 6);
    return {icons, "room_kill" + std::to_string(std::min(kills, 7))};
}

}  // namespace

// Catches up with tanks and buildings already in the room by sending each one without an entry
// through msgPortraitCreate. Ids already in portraitMaps_ are skipped, so calling it again does
// not build second plates.
void BattlePVPPanel::portraitInit() {
    const RoomCaster* room = RoomCaster::instance;
    if (!room) return;
    for (const std::int64_t id : room->tanks.ids()) {
        if (portraitMaps_.contains(id)) continue;
        if (Entity* e = entityOf(id); e && e->transform()) msgPortraitCreate(id, e->transform());
    }
    for (const std::int64_t id : room->building.ids()) {
        if (portraitMaps_.contains(id)) continue;
        auto* e = dynamic_cast<Avatar*>(entityOf(id));
        if (e && e->transform() && e->hasNameCard()) msgPortraitCreate(id, e->transform());
    }
    // The pick-up counter of rob battles.
    const auto self = room->rmGetMember(ownUserId());
    // Without an own member record the pick-up part stays as it was, but the plates above are
    // already made.
    if (!self) return;
    const auto config = DataAccessor::instance().configGetData();
    const std::string pick = config && room->roomno() ? config->dtcRoomIdToPickItemno(*room->roomno()) : "";
    show(pickObj, !pick.empty());
    if (pick.empty()) return;
    if (playerPickDDImage) {
        const auto items = DataAccessor::instance().itmGetData();
        if (const auto icon = items ? items->datGetItemIcon(pick) : std::nullopt) {
            if (const auto sprite = TankUtils::tkuGetLocalObjectHolderRes("icon_item", *icon)) {
                playerPickDDImage->setSprite(sprite->name);
                playerPickDDImage->setEnabled(true);
            }
        }
    }
    // The own counts have to be set here, because msgPortraitCreate returns early for the own id
    // and so never reaches its own msgSetRobDD calls.
    if (self->robcrystal() > 0) msgSetRobDD(self->id(), self->robcrystal(), "crystal");
    if (self->robdollar() >= 1) msgSetRobDD(self->id(), self->robdollar(), "dollar");
}

// Serves both as creation and as refresh: an id already in portraitMaps_ keeps its plate and only
// gets its data again. It needs the own tank and the room, since each plate is tied to the own
// turret; without them nothing is made.
void BattlePVPPanel::msgPortraitCreate(std::int64_t id, engine::Transform*) {
    TankAvatar* own = ownAvatar();
    const RoomCaster* room = RoomCaster::instance;
    if (!own || !room) return;
    engine::Transform* turret = own->getTurretTransform();
    // The own tank gets no plate. Its arrival instead hands the current turret to the existing
    // plates, which would otherwise go on using the transform of an earlier own tank.
    if (id == ownUserId()) {
        for (auto& [key, plate] : portraitMaps_)
            if (plate) plate->playerTrans = turret;
        return;
    }
    auto* entity = dynamic_cast<Avatar*>(entityOf(id));
    if (!entity) {
        Logger::LogWarning("battle panel: no entity for the plate of " + std::to_string(id), "yellow");
        return;
    }
    const auto it = portraitMaps_.find(id);
    const bool known = it != portraitMaps_.end();
    // Only the first creation depends on the name card; a known id is refreshed even if its card
    // is gone.
    if (!known && !entity->hasNameCard()) return;
    const std::string kind = entity->chrGetType();
    std::string name, country;
    std::int64_t team = 0;
    int lv = 0;
    if (kind == "tank" || kind == "aitank") {
        const auto member = room->rmGetMember(id);
        if (!member) {
            Logger::LogWarning("battle panel: tank " + std::to_string(id) + " has no member record",
                               "yellow");
            return;
        }
        name = member->name();
        country = member->country();
        team = member->teamid();
        lv = member->lv();
    } else if (kind == "npc") {
        // A building takes the team of the member that controls it. If its record is not found,
        // the plate is still made, with an empty name and team 0.
        if (const auto b = room->building.get(id)) {
            const auto npcs = DataAccessor::instance().npcGetData();
            const auto key = npcs ? npcs->npcGetName(b->buildingno()) : std::nullopt;
            name = key ? Localization::Get(std::string_view(*key)) : "";
            team = room->getMemberTeamId(b->controlby());
        }
    } else if (!known) {
        // The empty entry marks the id as known without a plate, so portraitInit skips it and a
        // later call gets past this branch to the minimap. Code that walks portraitMaps_ must
        // therefore expect null plates.
        portraitMaps_[id] = {};
        return;
    }
    UserPortrait* plate = known ? it->second.get() : nullptr;
    if (!known && plateTemplate) {
        engine::GameObject* copy = engine::Object::Instantiate(*plateTemplate, nullptr);
        UIManager::UIAddUI(copy, WindowType::WT_BG);
        copy->SetActive(true);
        plate = copy->GetComponent<UserPortrait>();
        portraitMaps_[id] = plate;
    }
    // Runs for new and known plates alike, so changed names, teams or levels reach a plate that is
    // already on screen.
    if (plate) plate->uptInit(id, turret, name, country, team, lv);
    // The carried pick-up is restored only on first creation, for a tank that was already holding
    // something when its plate appeared. Later changes have to come through msgSetRobDD directly.
    if (!known && (kind == "tank" || kind == "aitank")) {
        if (const auto member = room->rmGetMember(id)) {
            if (member->robcrystal() > 0) msgSetRobDD(id, member->robcrystal(), "crystal");
            if (member->robdollar() > 0) msgSetRobDD(id, member->robdollar(), "dollar");
        }
    }
    if (MiniMap* map = MiniMap::instance()) map->msgMiniCreate(entity);
}

// The minimap is told even when the id has no plate, because msgPortraitCreate can register an
// entity there without one. An empty entry is erased as well, so the id counts as new next time.
void BattlePVPPanel::msgPortraitDestroy(std::int64_t id) {
    if (const auto it = portraitMaps_.find(id); it != portraitMaps_.end()) {
        if (it->second) engine::Object::Destroy(it->second->gameObject());
        portraitMaps_.erase(it);
    }
    if (MiniMap* map = MiniMap::instance()) map->msgMiniDestroy(id);
}

// Entries are cleared only after the loop, since erasing them one by one through
// msgPortraitDestroy would invalidate the iteration. Only ids held in portraitMaps_ are taken off
// the minimap.
void BattlePVPPanel::msgPortraitClean() {
    MiniMap* map = MiniMap::instance();
    for (auto& [id, plate] : portraitMaps_) {
        if (plate) engine::Object::Destroy(plate->gameObject());
        if (map) map->msgMiniDestroy(id);
    }
    portraitMaps_.clear();
}

// Copies the buffs the own tank already has into the panel's group. On the own death
// updateTeamKills empties that group again.
void BattlePVPPanel::initBuffs() {
    TankAvatar* own = ownAvatar();
    if (!playerBuffGroup || !own) return;
    playerBuffGroup->receiveTrankId = own->entityId();
    for (const BuffData& buff : own->tnkGetBuffDatas()) playerBuffGroup->msgBuffAdd(buff, false);
}

void BattlePVPPanel::TankBorn(std::int64_t id) {
    if (id == ownUserId()) initTankMsgUI();
}

// Refills the bars by sending a hit of zero damage whose target health is the tank's full health:
// the ratio becomes 1 and the text 100%. Source 0 is not the own id, so no damage number appears,
// and zero damage shows no direction mark.
void BattlePVPPanel::initTankMsgUI() {
    for (const auto& bar : {PlayerHp, PlayerHp_Top, PlayerHp_Scope})
        if (bar) bar->setPoint(1);
    const RoomCaster* room = RoomCaster::instance;
    const auto tank = room ? room->rmGetTank(ownUserId()) : nullptr;
    msgDamage(ownUserId(), 0, 0, tank ? static_cast<std::int32_t>(tank->healthpoint()) : 0, false);
}

// Keeps the three bars on one ratio, where 0.65 reads as 65%. tankBloodUpdate later reads the
// ratio back from PlayerHp_Top as the previous health, so writing to the bars elsewhere would
// change the heal text.
void BattlePVPPanel::showHealthRatio(float r) {
    for (const auto& bar : {PlayerHp, PlayerHp_Top, PlayerHp_Scope})
        if (bar) bar->setRValue(r);
    setText(plyCurHpText, fmt::format("{:.0f}%", r * 100));
}

// Handles two separate roles of the own player: as the source of a hit, which shows a number over
// the target, and as the target, which moves the bars and the direction mark. A hit on oneself
// does both.
void BattlePVPPanel::msgDamage(std::int64_t tankId, std::int64_t sourceId, std::int32_t damage,
                               std::int32_t targetHp, bool critical) {
    const RoomCaster* room = RoomCaster::instance;
    const std::int64_t me = ownUserId();
    if (me == 0 || !room) return;
    bool ownHit = false;
    // Negative source ids are buildings, and their hits count as own when the own player controls
    // them. A building's zero damage is dropped, while a zero hit by the own tank still shows its
    // number.
    if (sourceId < 0) {
        const auto b = room->building.get(sourceId);
        ownHit = b && damage != 0 && b->controlby() == me;
    } else {
        ownHit = sourceId == me;
    }
    if (ownHit)
        if (Entity* hit = entityOf(tankId))
            Messenger::Broadcast(gameEventKey(E::EVT_BATTLE_DAMAGE_NOTICE), hit->getHpPoint(), damage,
                                 critical, false);
    if (tankId == 0 || tankId != me) return;
    // A full health of 0 would divide by zero, so the bars then keep their last value. With 150
    // left of 600 the ratio is 0.25.
    if (const auto tank = room->rmGetTank(me); tank && tank->healthpoint() > 0)
        showHealthRatio(static_cast<float>(targetHp) / tank->healthpoint());
    TankAvatar* own = ownAvatar();
    if (damage > 0 && own && damageDir)
        if (Entity* source = entityOf(sourceId))
            damageDir->Show(source->transform(), own->getTurretTransform());
}

// Follows the own health in both directions: it switches the low health warning, offers new
// players the heal item and shows how much was healed. A maximum of 0 or less is ignored because
// the ratios divide by it.
void BattlePVPPanel::tankBloodUpdate(std::int64_t tankId, std::int32_t blood, float maxHealth) {
    if (tankId != ownUserId() || maxHealth <= 0) return;
    msgPlayerSpeedLine(false);
    const auto config = DataAccessor::instance().configGetData();
    // The configured value is a fraction of full health: 0.3 of 1000 would warn below 300. Without
    // the config the threshold is 0, so the warning stays hidden for any health from 0 up.
    const float threshold = (config ? config->dtcGetTurAddlifeValue() : 0) * maxHealth;
    if (blood < threshold) {
        show(hpWarnObj, true);
        const Player* player = Player::current();
        const int lv = player && player->user ? player->user->lv() : 0;
        // The hint comes at most once per life: isOneNotice is cleared when a fitting item is
        // found and set again by OpenRankWindowAtDead. If no item is ready, the flag stays set and
        // the next health update tries again.
        if (config && lv <= config->dtcGetCNewUserProtectLv() && isOneNotice) {
            for (const auto& go : skillBtnList) {
                auto* item = go ? go->GetComponent<PVPPanelItem>() : nullptr;
                if (!item || item->shopno != "4001" || item->isCD_ || isTur) continue;
                // Remembered so that OpenRankWindowAtDead can hide this item's effect if the
                // player dies.
                ppi = item;
                isOneNotice = false;
                Messenger::Broadcast(gameEventKey(E::EVT_BATTLE_NEW_USER_NOTICE), item,
                                     std::string("AddLife"), false);
                break;
            }
        }
    } else {
        show(hpWarnObj, false);
    }
    // Has to be read before showHealthRatio below overwrites the bar. With a maximum of 200, a bar
    // at 0.5 and new health 130, the previous value is 100 and the text says +30. A bar at zero
    // gives no heal text, so refilling from empty is not shown as healing.
    const float previous = PlayerHp_Top ? PlayerHp_Top->RValue() * maxHealth : 0;
    if (previous != 0 && blood - previous >= 1) {
        setText(addValueTx, "+" + std::to_string(static_cast<int>(blood - previous)));
        enable(addValueTx, true);
        // Restarts the two seconds on every heal, so an earlier timer cannot hide newer text too
        // soon.
        CancelInvoke("invoke_Ani");
        Invoke("invoke_Ani", 2.0);
    }
    showHealthRatio(blood / maxHealth);
}

// Called through its name string in tankBloodUpdate, so renaming it means changing those strings
// too.
void BattlePVPPanel::invoke_Ani() {
    enable(addValueTx, false);
}

void BattlePVPPanel::msgPlayerSpeedLine(bool attach) {
    show(speedLineObj, attach);
}

// The own death is tested first, so killing oneself counts as a death and never as a kill. The
// final team score update runs for every kill, whoever took part.
void BattlePVPPanel::analyzeRMKillMsg(RMKillMsg msg) {
    const std::int64_t me = ownUserId();
    if (me != 0) {
        if (msg.killedId == me) {
            show(hpWarnObj, false);
            killingcount = 0;
            routines_.push_back(StartCoroutine(OpenRankWindowAtDead(msg.killerId)));
        } else if (msg.killerId == me) {
            const RoomCaster* room = RoomCaster::instance;
            const auto self = room ? room->rmGetMember(me) : nullptr;
            const auto equip = HelperConversions::parseInt(msg.equipno);
            ++killingcount;
            // One notice per kill, in this order: the tenth kill by the member record, then a kill
            // with an ordinary or unreadable weapon number, then one with temporary equipment.
            // Only the middle case shows the streak badge, although killingcount has grown in all
            // three.
            if (self && self->kill() == 10) {
                Messenger::Broadcast(gameEventKey(E::EVT_TEN_KILL_NOTICE), msg.revenge, false);
            } else if (msg.equipno.empty() || !equip || !HelperItems::hlpIsTempEquip(*equip)) {
                killOther(msg.revenge);
            } else {
                Messenger::Broadcast(gameEventKey(E::EVT_SWEAPON_KILL_NOTICE), msg.revenge, false);
            }
            // At most one reward is announced; with both crystal and dollar set, the crystal wins.
            if (msg.killcrystal != 0)
                Messenger::Broadcast(gameEventKey(E::EVT_KILL_REWARD_NOTICE), std::string("crystal"),
                                     msg.killcrystal, false);
            else if (msg.killdollar != 0)
                Messenger::Broadcast(gameEventKey(E::EVT_KILL_REWARD_NOTICE), std::string("dollar"),
                                     msg.killdollar, false);
            ShowKillOtherTopMsg(msg.killedId, msg.killscor);
        }
    }
    // Equality makes the message appear at one score only: with 100 kills needed and a notice at
    // 5, it comes while the own side has 95. Another kill that leaves the score at 95 repeats it.
    if (isLegionBattle && needKillCount - usScore == noticeKillCount)
        Messenger::Broadcast(
            gameEventKey(E::EVT_UI_MESSAGE_POP),
            fmt::format(fmt::runtime(Localization::Get(std::string_view("ui_notice_need_kill_count"))),
                        noticeKillCount),
            false);
    updateTeamKills(false, msg.killerId, msg.killedId);
}

void BattlePVPPanel::killOther(bool isReverge) {
    if (killIcon && !killiconBgsprit.empty()) killIcon->setSprite(killiconBgsprit);
    std::tie(killIconCount, killvoiceValue) = streakOf(killingcount);
    // A revenge lights all icons, the first with the normal sprite and the rest with the revenge
    // one. Otherwise a streak of 3 shows indexes 0 to 2 and hides the rest left from an earlier
    // badge.
    for (std::size_t i = 0; i < killiconfronts.size(); ++i) {
        const auto& icon = killiconfronts[i];
        const bool shown = isReverge || static_cast<int>(i) < killIconCount;
        show(icon, shown);
        auto* image = icon ? icon->GetComponent<engine::ui::Image>() : nullptr;
        const std::string& sprite = isReverge && i > 0 ? revengeiconsprit : killiconsprit;
        if (shown && image && !sprite.empty()) image->setSprite(sprite);
    }
    enable(revengeText, isReverge);
    if (killIconCount > 0) {
        show(killIcon, true);
        if (animator) animator->Play("Kill");
        // Without cancelling, the timer of a kill one second ago would hide this badge after half
        // a second.
        CancelInvoke("HidKillIcon");
        Invoke("HidKillIcon", 1.5);
        playKillVoice();
    }
}

void BattlePVPPanel::HidKillIcon() {
    if (animator) animator->Play("HidKill");
    show(killIcon, false);
}

void BattlePVPPanel::playKillVoice() {
    if (killvoiceValue.empty()) return;
    HelperGeneral::playUISound(killvoiceValue, std::string("sound_battle"));
}

// The reward text is placed at the victim's last position, so it needs the victim's entity to be
// still registered. Scores below 1 show nothing.
void BattlePVPPanel::ShowKillOtherTopMsg(std::int64_t tankId, std::int32_t score) {
    Entity* victim = entityOf(tankId);
    if (victim && score >= 1)
        Messenger::Broadcast(gameEventKey(E::EVT_BATTLE_KILL_REWARD_NOTICE), victim->lastPosition(), score,
                             std::string("score"), ShowKillRewardParent.get(), false);
}

}  // namespace game
