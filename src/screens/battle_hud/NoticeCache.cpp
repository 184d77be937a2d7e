/*
 * Fills one pooled notice according to the type string in its data, plays it and returns it to the
 * pool. `itemRefresh` stores the data and picks the branch; the fill methods choose icon and text,
 * and `PlayAni` starts the animation. The drop notice differs: it plays no animation here, and its
 * coroutine ends it through `finishPlay`. As `finishPlay` switches image, text and background off,
 * each use has to switch on again what it shows.
 */
#include "screens/battle_hud/NoticeCache.h"

#include <fmt/format.h>

#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataEquip.h"
#include "data/DataItem.h"
#include "data/EquipInfo.h"
#include "data/Localization.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperRewards.h"
#include "screens/battle_hud/HudMarkup.h"
#include "screens/battle_hud/HudSprites.h"
#include "services/room_team/RoomCaster.h"

namespace game {
namespace {

// Gives the name as stored in the data, which callers pass through `Localization::Get`. An empty
// or unknown number, or absent item data, gives no value.
std::optional<std::string> itemName(const std::string& itemNo) {
    const auto items = DataAccessor::instance().itmGetData();
    if (!items || itemNo.empty() || !items->datGetItem(itemNo)) return std::nullopt;
    return items->datGetItemName(itemNo);
}

std::optional<std::string> equipName(const std::string& equipNo) {
    const auto equips = DataAccessor::instance().eqpGetData();
    const auto row = equips && !equipNo.empty() ? equips->eqpGetEquip(equipNo) : nullptr;
    if (!row) return std::nullopt;
    return row->name;
}

// Items whose pick-up notice shows a count after the name: the two counted drops and a rob room's item.
bool countedPickUp(const std::string& itemNo) {
    if (itemNo == "4011" || itemNo == "4012") return true;
    const auto config = DataAccessor::instance().configGetData();
    return config && config->dtcIsGamePlayPickItem(itemNo);
}

}  // namespace

void NoticeCache::describe(engine::TypeBuilder<NoticeCache>& t) {
    t.field("noticeImg", &NoticeCache::noticeImg)
        .field("noticeTx", &NoticeCache::noticeTx)
        .field("noticeBg", &NoticeCache::noticeBg)
        .field("noticeAni", &NoticeCache::noticeAni)
        .method("PlayAni", &NoticeCache::PlayAni)
        .method("finishPlay", &NoticeCache::finishPlay);
}

// Also enables the text component, which `finishPlay` or an earlier `showText(false)` may have
// left off.
void NoticeCache::setText(const std::string& text) {
    if (!noticeTx) return;
    noticeTx->setText(text);
    showText(true);
}

void NoticeCache::showText(bool shown) {
    if (noticeTx) noticeTx->setEnabled(shown);
}

void NoticeCache::itemRefresh(const NoticeCacheData& data) {
    // Kept as a member copy because `dropCountdown` still reads it after this call, when the
    // caller's data may be gone.
    ncd = data;
    // A notice taken again from the pool had its background switched off when it last ended.
    if (noticeBg && !ncd.type.empty()) noticeBg->setEnabled(true);
    if (ncd.type == "BattleNotice") {
        fillBattleNotice();
    } else if (ncd.type == "BigAttack") {
        fillBigAttack();
    } else if (ncd.type == "TriggerDropNotice") {
        StartCoroutine(dropCountdown());
    } else if (ncd.type == "PvpItemFailConsume") {
        fillItemFail();
        PlayAni();
    } else if (ncd.type == "GeneralMsg") {
        setText(ncd.msg);
        PlayAni();
    } else if (ncd.type == "SWeaponKillNotice" || ncd.type == "TenKillNotice") {
        // The text itself is not written here; only its visibility changes.
        showText(ncd.isReverge);
        HelperGeneral::playUISound("ui_superkill", std::nullopt);
        PlayAni();
    } else if (ncd.type == "KillRewardNotice") {
        fillKillReward();
        PlayAni();
    }
}

void NoticeCache::fillBattleNotice() {
    bundleKey = "icon_item";
    if (ncd.itemNo == "4005") {
        iconName = "ui_jewe";
    } else if (ncd.itemNo == "4007") {
        iconName = "ui_coin_more";
    } else {
        std::optional<std::string> icon, des;
        HelperRewards::GetUnKnowIdResourceAndDes(ncd.itemNo, ncd.num, ncd.num, bundleKey, icon, des);
        // No icon found means an empty name, and then no sprite is requested.
        iconName = icon.value_or("");
    }
    if (!iconName.empty()) showHudSprite(noticeImg, bundleKey, iconName);
    const auto name = itemName(ncd.itemNo);
    // These two show the amount alone: "4005" with `num` 3 reads "+3". A counted pick-up such as
    // "4011" with `num` 2 reads as its name followed by "+2", and other items show the name only.
    if (ncd.itemNo == "4005" || ncd.itemNo == "4007") {
        ncd.IsShowText ? setText(fmt::format("+{}", ncd.num)) : showText(false);
    } else if (countedPickUp(ncd.itemNo)) {
        // A pick-up that counts shows its name and how many.
        ncd.IsShowText&& name ? setText(fmt::format("{}+{}", Localization::Get(*name), ncd.num))
                              : showText(false);
    } else if (ncd.IsShowText && name) {
        setText(Localization::Get(*name));
    } else {
        showText(false);
    }
    PlayAni();
}

void NoticeCache::fillItemFail() {
    const auto name = !ncd.equipNo.empty() ? equipName(ncd.equipNo) : itemName(ncd.itemNo);
    // The item's name and the reason are two sentences of their own: a separator keeps them apart.
    const std::string shown = name ? Localization::Get(*name) : std::string();
    // The separator appears only between two non-empty parts: "Shield" and "not ready" give
    // "Shield: not ready", while a missing name leaves just "not ready".
    setText(shown.empty() || ncd.msg.empty() ? shown + ncd.msg : fmt::format("{}: {}", shown, ncd.msg));
}

void NoticeCache::fillKillReward() {
    bundleKey = "icon_item";
    if (ncd.killRewardKey == "crystal")
        iconName = "ui_jewe";
    else if (ncd.killRewardKey == "medal")
        iconName = "icon_4734";
    else if (ncd.killRewardKey == "chestkey")
        iconName = "ui_chest_key";
    else if (ncd.killRewardKey == "dollar")
        iconName = "ui_coin_more";
    if (!iconName.empty()) showHudSprite(noticeImg, bundleKey, iconName);
    setText(std::to_string(ncd.killRewardCount));
}

void NoticeCache::fillBigAttack() {
    const auto name = equipName(ncd.equipNo);
    if (!name) return;
    const RoomCaster* room = RoomCaster::instance;
    const std::int64_t own = ownUserId();
    // Without a room or an own user id the taker's side cannot be told, so the text is left blank.
    if (!room || own == 0) {
        setText("");
    } else if (!ncd.IsShowText) {
        showText(false);
    } else if (ncd.userID == own) {
        // The player's own pick-up needs no taker, so the equipment name stands alone.
        setText(Localization::Get(*name));
    } else {
        // The taker's name is a player's own text: escaped, so that it cannot open a tag.
        const std::string taker = escapeMarkup(room->getMemberName(ncd.userID));
        // A taker from another team is shown in red; one from the own team gets the same colour as
        // the equipment name.
        const char* side =
            room->getMemberTeamId(ncd.userID) != room->RumGetPlayerTeamId() ? "#ff0000" : "#00ffffff";
        setText(fmt::format("<color={}>{}</color> {} <color=#00ffffff>{}</color>", side, taker,
                            Localization::Get("ui_notice_take_bigattack"), Localization::Get(*name)));
    }
    PlayAni();
}

engine::Routine NoticeCache::dropCountdown() {
    setText(Localization::Get(ncd.msg));
    // `keepTime` is in milliseconds and whole seconds count: 3500 waits three times, and anything
    // below 1000 ends the notice without a wait.
    for (int n = ncd.keepTime / 1000; n >= 1; --n) co_await engine::WaitForSeconds{1.0f};
    gameObject()->SetActive(false);
    finishPlay();
}

// A fresh object plays "notice" first, then "notice2". The flag is not reset on pooling, so the
// alternation goes on across uses.
void NoticeCache::PlayAni() {
    if (auto* ani = noticeAni.get()) ani->Play(isAnimat1 ? "notice2" : "notice");
    isAnimat1 = !isAnimat1;
}

void NoticeCache::finishPlay() {
    if (auto* pool = ObjectCachePool::instance()) pool->Store(engine::Ref<ObjectCache>(this), false);
    // Switched off so that the next use does not start with this notice's picture or text;
    // `showHudSprite`, `setText` and `itemRefresh` switch them on again.
    if (noticeImg) noticeImg->setEnabled(false);
    if (noticeTx) noticeTx->setEnabled(false);
    if (noticeBg) noticeBg->setEnabled(false);
}

}  // namespace game
