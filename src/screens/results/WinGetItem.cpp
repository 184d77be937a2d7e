/*
 * Shows one reward in a cell and lights the cell up when it matches the reward held in
 * RoomCaster::curReceReward. itemRefresh must run before itemSelect, since the match is made
 * against the copy it stores in wrd. Selection only goes one way here: no method switches the lit
 * parts off again.
 */
#include "screens/results/WinGetItem.h"

#include "base/Errors.h"
#include "base/Services.h"
#include "core/Logger.h"
#include "data/DataAccessor.h"
#include "data/DataCollect.h"
#include "data/HelperService.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "screens/results/ResultSprites.h"

namespace game {

void WinGetItem::itemRefresh(const std::any& value) {
    // The pointer form of any_cast gives null for an empty value or another type, and the match is
    // exact: a pointer to a WinRewardData is refused as well.
    const auto* reward = std::any_cast<WinRewardData>(&value);
    if (!reward) throw InvalidOperationError("a win-reward cell takes a WinRewardData");
    wrd = *reward;
    type = wrd.kind;
    count = wrd.count;
    const RewardDescription d =
        Services::current().get<HelperService>().rewardDescription(type, count, count);
    if (countTx) countTx->setText(d.des.value_or(""));
    if (d.iconname) results::loadSprite(iconImg, d.sourcekey, *d.iconname, true);
}

bool WinGetItem::itemSelect(bool all) {
    const RoomCaster* room = RoomCaster::instance;
    // The order matters: the room and its granted reward are tested before the reward is
    // dereferenced.
    const bool granted = room && room->curReceReward && isEqual(wrd, *room->curReceReward);
    // With all set, the cell lights up whether granted or not. Otherwise a cell that does not
    // match reports its earlier state.
    if (!granted && !all) return isSelected;
    for (engine::GameObject* part : {selectObj.get(), uieffectObj.get()})
        if (part) part->SetActive(true);
    if (getTx) getTx->gameObject()->SetActive(true);
    HelperGeneral::playUISound("ui_getitemswindow", std::nullopt);
    isSelected = true;
    return true;
}

bool WinGetItem::isEqual(const WinRewardData& cell, const WinRewardData& granted) {
    Logger::LogWarning("wrd1.type = " + cell.kind + ", wrd2.type = " + granted.kind, "yellow");
    Logger::LogWarning(
        "wrd1.count = " + std::to_string(cell.count) + ", wrd2.count = " + std::to_string(granted.count),
        "yellow");
    // Compared as "collect" without renaming the granted reward itself.
    const auto letters = DataAccessor::instance().collectGetData();
    // The mapping is one-sided: a granted letter with count 1 matches a cell of kind "collect"
    // with count 1, but not a cell that carries the letter's own kind.
    const std::string grantedType = letters && letters->lettersGet(granted.kind) ? "collect" : granted.kind;
    return cell.kind == grantedType && cell.count == granted.count;
}

void WinGetItem::objInit(const std::string& key) {
    ObjectCache::objInit(key);
    objEnable();
}

void WinGetItem::objEnable() {
    ObjectCache::objEnable();
    HelperGeneral::hlpUILayoutGroupEnable(gameObject(), true);
    // Set on each enable, so a scale left over from earlier use of the object does not persist.
    transform()->setLocalScale(glm::vec3(1));
}

void WinGetItem::describe(engine::TypeBuilder<WinGetItem>& t) {
    t.field("iconImg", &WinGetItem::iconImg)
        .field("countTx", &WinGetItem::countTx)
        .field("getTx", &WinGetItem::getTx)
        .field("selectObj", &WinGetItem::selectObj)
        .field("uieffectObj", &WinGetItem::uieffectObj);
}

}  // namespace game
