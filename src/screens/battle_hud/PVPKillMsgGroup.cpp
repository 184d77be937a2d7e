/*
 * Turns two game events, a kill and a buff added in the room, into coloured rows of the battle
 * feed. Each handler works out its texts and hands them to a push method, which takes a pooled row
 * through push() and fills it in. msgItems_ holds the rows in order of arrival, so its front is
 * the oldest; OnMsgUIPop takes a row out again. The callbacks bound in Awake are kept as members
 * because OnDestroy unregisters with the same ones.
 */
#include "screens/battle_hud/PVPKillMsgGroup.h"

#include <algorithm>

#include "core/GameEventListeners.h"
#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "data/DataBuff.h"
#include "data/DataItem.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "screens/battle_hud/HudMarkup.h"
#include "screens/battle_hud/PvpMessageItem.h"
#include "services/room_team/RoomCaster.h"

namespace game {
namespace {

void setText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

// The language's name of a shown buff or of the item that gave it; none without a text.
std::optional<std::string> buffLineName(const BuffData& buff) {
    std::optional<std::string> key;
    if (buff.itemno.empty()) {
        // This buff gets no line when no item gave it; with an item number set, the item's name
        // would be used instead.
        if (buff.buffid == "buff_born_protect") return std::nullopt;
        if (const auto buffs = DataAccessor::instance().bufGetData())
            key = buffs->buffGetBuffName(buff.buffid);
    } else if (const auto items = DataAccessor::instance().itmGetData()) {
        key = items->datGetItemName(buff.itemno);
    }
    if (!key) return std::nullopt;
    std::string name = Localization::Get(*key);
    // A lookup that hands back the key itself counts as having no text, so a raw key never reaches
    // the feed.
    if (name == *key) return std::nullopt;
    return name;
}

}  // namespace

void PVPKillMsgGroup::describe(engine::TypeBuilder<PVPKillMsgGroup>& t) {
    t.field("msgItem", &PVPKillMsgGroup::msgItem)
        .field("killMsgItem", &PVPKillMsgGroup::killMsgItem)
        .field("maxCount", &PVPKillMsgGroup::maxCount);
}

void PVPKillMsgGroup::Awake() {
    mTrans_ = transform();
    kill_ = Callback<RMKillMsg>::bind(this, &PVPKillMsgGroup::analyzeRMKillMsg);
    buff_ = Callback<BuffData, bool>::bind(this, &PVPKillMsgGroup::getBuff);
    listenGameEvent(true, GameEvents::EVT_BATTLE_KILL, kill_);
    listenGameEvent(true, GameEvents::EVT_ROOM_BUFF_ADD, buff_);
}

void PVPKillMsgGroup::OnDestroy() {
    listenGameEvent(false, GameEvents::EVT_BATTLE_KILL, kill_);
    listenGameEvent(false, GameEvents::EVT_ROOM_BUFF_ADD, buff_);
    msgItems_.clear();
}

void PVPKillMsgGroup::analyzeRMKillMsg(RMKillMsg msg) {
    const std::int64_t self = ownUserId();
    const std::string me = Localization::Get("ui_self");
    std::string killerText, killedText;
    // A killer id of 0 means there is no killer to name, so both texts name the victim. With self
    // 7, killerId 0 and killedId 7, both read "ui_self" in cyan.
    if (msg.killerId == 0) {
        killerText = killedText = msg.killedId == self ? inCyan(me) : coloredMemberName(msg.killedId);
    } else if (msg.killerId == self) {
        killerText = inGreen(me);
        killedText = coloredMemberName(msg.killedId);
    } else {
        killerText = coloredMemberName(msg.killerId);
        killedText = msg.killedId == self ? inGreen(me) : coloredMemberName(msg.killedId);
    }
    pvpKillMsgPush(killerText, killedText, 0, 0);
}

void PVPKillMsgGroup::getBuff(BuffData buff, bool showMsg) {
    const auto buffs = DataAccessor::instance().bufGetData();
    // The buff must be in the table and marked as shown there, and the event must ask for a
    // message; otherwise it passes silently.
    if (!showMsg || !buffs || !buffs->buffExist(buff.buffid) || !buffs->buffIsShow(buff.buffid)) return;
    const auto name = buffLineName(buff);
    if (!name) return;
    std::string holder;
    if (buff.tankid == ownUserId()) {
        holder = inCyan(Localization::Get("ui_self"));
    } else {
        // For another player's buff the tank id is looked up as a room member id; a holder who is
        // not in the room gets no line.
        if (!RoomCaster::instance || !RoomCaster::instance->rmGetMember(buff.tankid)) return;
        holder = coloredMemberName(buff.tankid);
    }
    std::string line;
    // The pattern comes from the language data, so a malformed one throws here; the line is then
    // dropped with a warning.
    try {
        line = formatComposite(Localization::Get("ui_room_msg_get"), {holder, *name});
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("kill feed: the pick-up text is no pattern: ") + e.what());
        return;
    }
    pvpMsgPush(line, 0);
}

PvpMessageItem* PVPKillMsgGroup::push(engine::GameObject* templateObj) {
    ObjectCachePool* pool = ObjectCachePool::instance();
    if (!templateObj || !pool) {
        engine::Debug::LogWarning("kill feed: no row template or pool; the line is not shown");
        return nullptr;
    }
    // With maxCount 3 and three rows listed, the front one is told to finish before a fourth is
    // added. Its entry is not erased here but in OnMsgUIPop; only a reference whose row has gone
    // is erased directly. The empty check keeps front() valid when maxCount is 0 or less.
    if (static_cast<int>(msgItems_.size()) >= maxCount && !msgItems_.empty()) {
        if (auto* oldest = msgItems_.front().get())
            oldest->playFinished();
        else
            msgItems_.erase(msgItems_.begin());
    }
    auto* row = pool->ocpNew<PvpMessageItem>(templateObj->name(), templateObj, mTrans_, glm::vec3(0.0f));
    row->msgGroup = this;
    msgItems_.emplace_back(row);
    return row;
}

void PVPKillMsgGroup::pvpMsgPush(const std::string& text, int) {
    // push() returns null when the template or the pool is missing, so the text is set only on a
    // real row.
    if (auto* row = push(msgItem.get())) setText(row->content, text);
}

void PVPKillMsgGroup::pvpKillMsgPush(const std::string& killerText, const std::string& killedText, int, int) {
    if (auto* row = push(killMsgItem.get())) {
        setText(row->killer, killerText);
        setText(row->killed, killedText);
    }
}

void PVPKillMsgGroup::OnMsgUIPop(PvpMessageItem* item) {
    // References whose row has gone are dropped along with the given one, so they stop counting
    // towards maxCount.
    std::erase_if(msgItems_, [item](const engine::Ref<PvpMessageItem>& r) { return !r || r.get() == item; });
}

}  // namespace game
