/*
 * Records the scores of a battle and works out how the damage of the player's hits came about.
 * Start opens a fresh BattleInfo and registers the damage listener; the Record methods then fill
 * its maps by user id. pushBulletInfo has to note a bullet's hit zone before the damage event
 * arrives, because msgDamage skips bullets it does not know. For the others it gathers the factors
 * into a HitInfo and logs them with computeHarm's result. Finished removes the listener, stores
 * the battle and logs the report.
 */
#include "battle/flow/GameInfoRecord.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include <fmt/format.h>
#include <boost/json.hpp>

#include "core/GameEventListeners.h"
#include "core/HelperConversions.h"
#include "core/Logger.h"
#include "data/DataAccessor.h"
#include "data/DataBuff.h"
#include "data/DataConfig.h"
#include "data/DataDriver.h"
#include "data/DataEquip.h"
#include "data/DataEquipPart.h"
#include "data/DriverInfo.h"
#include "data/EquipInfo.h"
#include "data/HelperFormulas.h"
#include "engine/Debug.h"
#include "net/Player.h"
#include "protocol/account_items/driver.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"
#include "services/ModuleServices.h"
#include "services/room_team/RoomCaster.h"

namespace game {
namespace {

using H = HelperConversions;

// A table row, element or key the analysis of one hit cannot do without.
struct MissingHitData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One handler for the life of the program, so that Finished removes the same callback that Start
// registered.
const Callback<GameInfoRecord::HitParams>& damageHandler() {
    static const Callback<GameInfoRecord::HitParams> handler(&GameInfoRecord::msgDamage);
    return handler;
}

// 0 stands for nobody logged in, so callers that compare ids ask loggedIn first.
std::int64_t localUserId() {
    const Player* player = Player::current();
    return player && player->user ? player->user->id() : 0;
}

bool loggedIn() {
    const Player* player = Player::current();
    return player && player->user;
}

// Turns a failed conversion into MissingHitData with the name of the figure, so that the warning
// of msgDamage says which value was unusable.
float number(const boost::json::value& v, const std::string& what) {
    try {
        return H::hlpObjectToFloat1(v);
    } catch (const std::exception&) {
        throw MissingHitData(what + " is not a number");
    }
}

float number(const std::string& text, const std::string& what) {
    try {
        return H::hlpObjectToFloat1(text);
    } catch (const std::exception&) {
        throw MissingHitData(what + " '" + text + "' is not a number");
    }
}

// Returns a reference into the JSON value, valid only as long as the caller's pointer keeps that
// value alive. An empty list throws here, which is what lets firstOf take the front without a
// check.
const boost::json::array& listOf(const JsonValuePtr& value, const std::string& what) {
    if (!value || !value->is_array() || value->as_array().empty())
        throw MissingHitData(what + " has no values");
    return value->as_array();
}

float firstOf(const JsonValuePtr& value, const std::string& what) {
    return number(listOf(value, what).front(), what);
}

// Levels count from 1: level 3 reads the third value, at index 2. Level 0, or a level beyond the
// list, throws instead of reading outside it.
float atLevel(const TextArray& values, std::int32_t level, const std::string& what) {
    if (!values || level < 1 || level > static_cast<std::int32_t>(values->size()))
        throw MissingHitData(fmt::format("{} has no value for level {}", what, level));
    return number((*values)[static_cast<std::size_t>(level - 1)], what);
}

// A buff of the "ADD_HARM" kind adds its amount: "P" in tenths of a percent, "N" as a plain value.
void addHarmBuff(const DataBuff& buffs, const std::string& buffId, GameInfoRecord::HitInfo& hit) {
    if (!buffs.buffExist(buffId)) return;
    const BuffInfo& buff = buffs.buffGet(buffId);
    if (buff.effectKey != "ADD_HARM") return;
    // The bonuses of several buffs are added, not multiplied: two "P" buffs of 150 give 0.15 +
    // 0.15 = 0.3, while an "N" buff of 150 adds 150 to the plain value. Another mode adds nothing.
    if (buff.mode == "P")
        hit.playerAttackBonusPercent += number(buff.value, "buff " + buffId + " value") / 1000.0f;
    else if (buff.mode == "N")
        hit.playerAttackBonusValue += number(buff.value, "buff " + buffId + " value");
}

// Looks up without inserting; a member with no recorded figure shows as 0.
template <class Map>
std::int32_t valueOr0(const Map& map, std::int64_t id) {
    const auto it = map.find(id);
    return it == map.end() ? 0 : it->second;
}

}  // namespace

// Switching off throws away the battle in progress but keeps those already stored. Switching on
// opens no battle, so nothing is recorded until the next Start.
void GameInfoRecord::setRecord(bool on) {
    _isRecord = on;
    if (!on) battleInfo.reset();
}

void GameInfoRecord::Start() {
    battleInfo = BattleInfo{};
    // The hit zones of the last battle's bullets are of no use in this one.
    _bulletInfo.clear();
    // A second Start without Finished would otherwise register the handler again.
    if (!listening_) listenGameEvent(true, GameEvents::EVT_BATTLE_DAMAGE_UPDATE_INFO, damageHandler());
    listening_ = true;
}

void GameInfoRecord::pushBulletInfo(const std::string& bulletId, std::int32_t harmIndex) {
    // A second zone for the same bullet id replaces the first.
    _bulletInfo[bulletId] = harmIndex;
}

// Also opens the player's live rows. The three -1 create a K/D/A of zeros for a new player but
// leave an existing one as it is, whereas the live DPS and harm go back to 0 in both cases.
void GameInfoRecord::RecordBeforeBattleScore(std::int64_t uId, std::int32_t value) {
    if (!_isRecord || !battleInfo) return;
    battleInfo->beforeScore[uId] = value;
    RecordKDANow(uId, -1, -1, -1);
    RecordDPSNow(uId, 0);
    RecordHarmNow(uId, 0);
}

// -1 means "not given". With {2, 1, 0} stored, the call (3, -1, -1) leaves {3, 1, 0}; for a player
// not yet in the map the same call stores {3, 0, 0}, so no -1 ends up in the live table.
void GameInfoRecord::RecordKDANow(std::int64_t uId, std::int32_t k, std::int32_t d, std::int32_t a) {
    if (!_isRecord || !battleInfo) return;
    const KDA given{k, d, a};
    auto it = battleInfo->kdaScoreNow.find(uId);
    if (it == battleInfo->kdaScoreNow.end()) {
        KDA fresh{};
        for (std::size_t i = 0; i < 3; ++i) fresh[i] = given[i] == -1 ? 0 : given[i];
        battleInfo->kdaScoreNow.emplace(uId, fresh);
        return;
    }
    for (std::size_t i = 0; i < 3; ++i)
        if (given[i] != -1) it->second[i] = given[i];
}

void GameInfoRecord::RecordDPSNow(std::int64_t uId, std::int32_t value) {
    if (_isRecord && battleInfo) battleInfo->dpsScoreNow[uId] = value;
}

void GameInfoRecord::RecordHarmNow(std::int64_t uId, std::int32_t value) {
    if (_isRecord && battleInfo) battleInfo->harmScoreNow[uId] = value;
}

void GameInfoRecord::RecordAfterBattleScore(std::int64_t uId, std::int32_t value) {
    if (_isRecord && battleInfo) battleInfo->afterScore[uId] = value;
}

void GameInfoRecord::RecordKDA(std::int64_t uId, std::int32_t k, std::int32_t d, std::int32_t a) {
    // This is the table that report reads, not the live one. Values are stored as they come: -1
    // has no special meaning here.
    if (_isRecord && battleInfo) battleInfo->kdaScore[uId] = KDA{k, d, a};
}

void GameInfoRecord::RecordDPS(std::int64_t uId, std::int32_t value) {
    if (_isRecord && battleInfo) battleInfo->dpsScore[uId] = value;
}

void GameInfoRecord::RecordHarm(std::int64_t uId, std::int32_t value) {
    if (_isRecord && battleInfo) battleInfo->harmScore[uId] = value;
}

// The plain bonus stands outside the defence, falloff and critical factors and is scaled by the
// hit zone alone. Example: attack 200, bonus 0.25, defence 0.5, no falloff, critical 0.5, plain
// bonus 10, zone 0.5: 200 * 1.25 * 0.5 * 1.5 = 187.5, plus 10 is 197.5, times 0.5 is 98.75, cut to
// 98.
std::int32_t GameInfoRecord::computeHarm(const HitInfo& h) {
    const float harm = h.hitHarmPercent * (h.playerAttackBonusValue +
                                           h.playerAttack * (1.0f + h.playerAttackBonusPercent) *
                                               (1.0f - h.targetDefineRate) * (1.0f - h.playerAttackdamp) *
                                               (1.0f - h.playerAttackradiusdamp) * (1.0f + h.playerCritical));
    return static_cast<std::int32_t>(std::trunc(harm));
}

// Adds the buffs on the shooting tank first, then the skills of the drivers the client's own
// services report. Without those services or the driver table the tank's buffs alone count, but a
// missing buff table, or a driver without a row, throws and ends the analysis of the hit.
void GameInfoRecord::_onCheckPlayerAttackBonus(const protocol::RoomTank& shotTank, HitInfo& hitInfo) {
    const auto& data = DataAccessor::instance();
    const auto buffs = data.bufGetData();
    if (!buffs) throw MissingHitData("no buff table");
    for (const auto& buff : shotTank.buffs())
        if (buff) addHarmBuff(*buffs, buff->buffid().value_or(""), hitInfo);
    const ModuleServices* services = ModuleServices::current();
    const auto drivers = data.driverGetData();
    if (!services || !drivers) return;
    for (const auto& driver : services->drcHandle.drcGetDriversByEffectKey("ADD_HARM")) {
        if (!driver) continue;
        const std::string driverno = driver->driverno().value_or("");
        const auto row = drivers->driverGet(driverno);
        if (!row) throw MissingHitData("driver " + driverno + " is not in the driver table");
        if (!row->driverSkillKey) continue;
        for (const auto& skill : *row->driverSkillKey) addHarmBuff(*buffs, skill, hitInfo);
    }
}

// Hits that are not to be analysed return silently, while a gap in the tables throws and becomes
// one warning. The record is written only after every factor has been found, so a failed hit
// leaves no half-filled entry.
void GameInfoRecord::msgDamage(HitParams hitParams) {
    if (!_isRecord || !battleInfo) return;
    // With nobody logged in there is no own id to compare, and the hits of all shooters pass.
    if (loggedIn() && hitParams.shotId != localUserId()) return;
    const auto bullet = _bulletInfo.find(hitParams.bulletId);
    if (bullet == _bulletInfo.end()) return;
    try {
        const auto& data = DataAccessor::instance();
        const auto config = data.configGetData();
        if (!config || !config->rows().contains("tank.hit.percent") ||
            !config->rows().contains("equip.defense.rate"))
            throw MissingHitData("the config table lacks tank.hit.percent or equip.defense.rate");
        const auto percents = H::hlpGetArrayFromJson(config->GetConfigInfo("tank.hit.percent").configValue());
        const std::int32_t harmIndex = bullet->second;
        // The hit zone is an index from 0, unlike the part levels, which count from 1.
        if (!percents || harmIndex < 0 || harmIndex >= static_cast<std::int32_t>(percents->size()))
            throw MissingHitData(fmt::format("tank.hit.percent has no hit zone {}", harmIndex));
        const float zonePercent =
            number((*percents)[static_cast<std::size_t>(harmIndex)], "tank.hit.percent");

        RoomCaster* room = RoomCaster::instance;
        const auto shotTank = room ? room->rmGetTank(hitParams.shotId) : nullptr;
        const auto targetTank = room ? room->rmGetTank(hitParams.targetId) : nullptr;
        // Without a room, or with either tank not found in it, there is nothing to work with; this
        // is no table error, so no warning is logged.
        if (!shotTank || !targetTank) return;
        HitInfo hit;
        hit.shotUserId = hitParams.shotId;
        hit.targetUserId = hitParams.targetId;
        hit.damage = hitParams.damage;
        hit.critical = hitParams.critical;
        hit.playerAttack = shotTank->attack();
        _onCheckPlayerAttackBonus(*shotTank, hit);

        const std::string turretNo = shotTank->turretEquipno();
        const auto equips = data.eqpGetData();
        const auto equipRow = equips ? equips->eqpGetEquip(turretNo) : nullptr;
        if (!equipRow) throw MissingHitData("turret " + turretNo + " is not in the equipment table");
        const float breakarmor = firstOf(equipRow->breakarmor, "breakarmor of " + turretNo);
        // breakarmor is in thousandths of the target's armour: 200 leaves a factor of 0.8, so an
        // armour of 500 counts as 400.
        const float armour = targetTank->armor() * (breakarmor / -1000.0f + 1.0f);
        std::string formula = config->GetConfigInfo("equip.defense.rate").configValue();
        const std::string armourText = H::hlpTextForm(static_cast<double>(armour));
        // Puts the armour in for every "ARMOR" of the formula: with 400, "ARMOR/(ARMOR+1000)"
        // becomes "400/(400+1000)". The search goes on behind the inserted text, so replaced parts
        // are not scanned again.
        for (auto at = formula.find("ARMOR"); at != std::string::npos;
             at = formula.find("ARMOR", at + armourText.size()))
            formula.replace(at, 5, armourText);
        hit.targetDefineRate =
            static_cast<float>(HelperFormulas::hlpGetRresultWithFormula(formula).toDouble());

        const ModuleServices* services = ModuleServices::current();
        // Falloff and critical are filled in only if the client's own equipment holds this turret;
        // otherwise they keep the defaults of HitInfo.
        if (const auto owned = services ? services->eqcHandle.eqcGetEquip(turretNo) : nullptr) {
            const auto partTable = data.eqpPartGetData();
            hit.playerAttackdamp = firstOf(equipRow->attackdamp, "attackdamp of " + turretNo);
            hit.playerAttackradiusdamp =
                firstOf(equipRow->attackradiusdamp, "attackradiusdamp of " + turretNo);
            // Critical harm is in thousandths: 500 on the turret and 100 from a part make 0.5 +
            // 0.1 = 0.6, a factor of 1.6 in computeHarm. For a normal hit it stays 0 and the
            // criticalharm lists are not read, so a gap in them does not matter.
            float critical =
                hit.critical ? firstOf(equipRow->criticalharm, "criticalharm of " + turretNo) / 1000.0f : 0;
            for (const auto& part : owned->part()) {
                if (!part) continue;
                const std::string partId = part->id().value_or("");
                const auto row = partTable ? partTable->eqpGetEquipPart(partId) : nullptr;
                if (!row) throw MissingHitData("part " + partId + " is not in the part table");
                // Each part adds the value of its own level to the turret's. A part with no value
                // for its level throws, which gives up the whole hit, not just that part.
                hit.playerAttackdamp += atLevel(row->attackdamp, part->lv(), "attackdamp of part " + partId);
                hit.playerAttackradiusdamp +=
                    atLevel(row->attackradiusdamp, part->lv(), "attackradiusdamp of part " + partId);
                if (hit.critical)
                    critical +=
                        atLevel(row->criticalharm, part->lv(), "criticalharm of part " + partId) / 1000.0f;
            }
            hit.playerCritical = critical;
        }
        // The table holds whole percents: 80 becomes the factor 0.8.
        hit.hitHarmPercent = zonePercent / 100.0f;
        // The latest hit is kept apart from the queue of all hits. From here on the hit is only
        // logged.
        battleInfo->curHitInfo = hit;
        battleInfo->hitInfos.push(hit);

        const std::string header = "\t\t＊＊ [伤害统计] ＊＊ \n";
        Logger::Log(header, "blue");
        std::string text = header;
        text += fmt::format("\t基础伤害: {0}\n", hit.playerAttack);
        text += fmt::format("\t伤害加成 固定值: {0}\n", hit.playerAttackBonusValue);
        text += fmt::format("\t伤害加成 百分比: {0}\n", hit.playerAttackBonusPercent);
        text += fmt::format("\t防御率: {0}\n", hit.targetDefineRate);
        text += fmt::format("\t距离衰减: {0}\n", hit.playerAttackdamp);
        text += fmt::format("\t范围衰减: {0}\n", hit.playerAttackradiusdamp);
        text += fmt::format("\t暴击系数: {0}\n", hit.playerCritical);
        text += fmt::format("\t命中部位伤害百分比系数: {0}\n", hit.hitHarmPercent);
        text += fmt::format("\t>>本次*造成伤害: {0}\n", hit.damage);
        text += fmt::format("\t>>本次*是否暴击: {0}\n", hit.critical ? "是" : "否");
        // Writes out computeHarm's formula with its numbers, for comparison with the damage
        // received. The placeholders do not follow the argument order of computeHarm: {7} is the
        // plain bonus and {8} the hit zone. {5}, the random spread, is always shown as 1, since
        // computeHarm has no such factor.
        text += fmt::format(
            "harm = ({0} * ( 1 + {1} ) * ( 1- {2} ) * (1-{3}) * (1-{4}) * 伤害浮动系数{5} * (1+{6}) + {7}) * "
            "{8} = {9}",
            hit.playerAttack, hit.playerAttackBonusPercent, hit.targetDefineRate, hit.playerAttackdamp,
            hit.playerAttackradiusdamp, 1, hit.playerCritical, hit.playerAttackBonusValue, hit.hitHarmPercent,
            computeHarm(hit));
        Logger::Log(text, "blue");
    } catch (const std::exception& e) {
        // The statistics end here on failure, so missing table data does not throw into the sender
        // of the damage event.
        engine::Debug::LogWarning(std::string("battle statistics: hit of bullet ") + hitParams.bulletId +
                                  " not analysed: " + e.what());
    }
}

// The player's own id is shown as a word, any other id as its number; with nobody logged in all
// ids are numbers.
std::string GameInfoRecord::getUserId(std::int64_t uId) {
    if (loggedIn() && uId == localUserId()) return "玩家";
    return std::to_string(uId);
}

// Builds the text from the tables of final figures, or returns an empty one when no battle is
// open. Without a room the names are empty and every team is -1, the own one included, so all
// figures are added to the friendly side.
std::string GameInfoRecord::report() {
    if (!battleInfo) return {};
    const BattleInfo& b = *battleInfo;
    RoomCaster* room = RoomCaster::instance;
    const auto name = [room](std::int64_t id) { return room ? room->getMemberName(id) : std::string(); };
    const auto team = [room](std::int64_t id) { return room ? room->getMemberTeamId(id) : std::int64_t{-1}; };
    const std::int64_t own = team(localUserId());
    std::string text = "战斗前积分:\n";
    for (const auto& [id, score] : b.beforeScore)
        text +=
            fmt::format("\t{0} 昵称: {1}  队伍: {2} - 积分: {3}\n", getUserId(id), name(id), team(id), score);
    text += "\n战斗后积分:\n";
    for (const auto& [id, score] : b.afterScore)
        text += fmt::format("\t{0} 昵称: {1}  队伍: {2}  - 积分: {3}\n", getUserId(id), name(id), team(id),
                            score);
    text += "\t当前战斗DPS - Harm:\n";
    // The rows come from the room's users, not from the record. A recorded player who is not among
    // them has no row here but still counts in the sums below.
    if (room) {
        for (const auto& [id, member] : room->users.entries())
            text += fmt::format("\t{0} 昵称: {1}  队伍: {2} - DPS = {3} - Harm = {4}\n", getUserId(id),
                                name(id), team(id), valueOr0(b.dpsScore, id), valueOr0(b.harmScore, id));
    }
    std::int64_t ownDps = 0, otherDps = 0;
    // Each figure goes to one of two sums, by whether the player's team equals the own one. The
    // sums are 64 bits wide, so adding many 32-bit figures does not overflow them.
    for (const auto& [id, dps] : b.dpsScore) (team(id) == own ? ownDps : otherDps) += dps;
    text += fmt::format("\t当前战斗友方DPS: {0}", ownDps);
    text += fmt::format("\t当前战斗敌方DPS: {0}", otherDps);
    text += "\t当前战斗KDA:\n";
    KDA ownKda{}, otherKda{};
    for (const auto& [id, kda] : b.kdaScore) {
        text += fmt::format("\t{0} 昵称: {1}  队伍: {2} - K = {3} D = {4} A = {5}\n", getUserId(id), name(id),
                            team(id), kda[0], kda[1], kda[2]);
        KDA& side = team(id) == own ? ownKda : otherKda;
        for (std::size_t i = 0; i < 3; ++i) side[i] += kda[i];
    }
    text += "\t当前战斗友方总KDA:\n";
    text += fmt::format("\tK = {0} D = {1} A = {2}\n", ownKda[0], ownKda[1], ownKda[2]);
    text += "\t当前战斗敌方总KDA:\n";
    text += fmt::format("\tK = {0} D = {1} A = {2}\n", otherKda[0], otherKda[1], otherKda[2]);
    return text;
}

// The listener goes before the recording check, so it is removed even if recording was switched
// off during the battle.
void GameInfoRecord::Finished() {
    if (listening_) listenGameEvent(false, GameEvents::EVT_BATTLE_DAMAGE_UPDATE_INFO, damageHandler());
    listening_ = false;
    if (!_isRecord || !battleInfo) return;
    // Stores a copy; battleInfo stays open, so report still works until the next Start or until
    // recording is switched off.
    battleInfos.push_back(*battleInfo);
    engine::Debug::Log("**************战斗统计************************");
    engine::Debug::Log(report());
    engine::Debug::Log("********************************************");
}

}  // namespace game
