/*
 * Fills one row of the boss damage table from a DPSbeKilled record. The record carries only the
 * tank's id and its numbers; name, portrait and level come from the room member looked up by that
 * id. The row's place is not in the record either but is read from the object's name, so the list
 * has to name its rows accordingly. Rows are reused through the object cache, whose hooks reset
 * scale and MVP mark.
 */
#include "screens/results/FightingBossResultItem.h"

#include <fmt/format.h>

#include <regex>

#include "base/Errors.h"
#include "battle/flow/DPSbeKilled.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/room/room_user.h"
#include "screens/results/ResultRoom.h"
#include "screens/results/ResultSprites.h"
#include "services/room_team/RoomCaster.h"

namespace game {

void FightingBossResultItem::itemRefresh(const std::any& value) {
    const auto* row = std::any_cast<DPSbeKilled>(&value);
    // A wrong type throws here, unlike in cells that ignore it, so a list wired to the wrong data
    // shows up at once.
    if (!row) throw InvalidOperationError("a boss damage row takes a DPSbeKilled");
    const RoomCaster* room = results::room();
    rudata = room ? room->rmGetMember(row->tankid) : nullptr;
    const std::string& name = gameObject()->name();
    // The index follows the '&': "item&3" gives position 3 and shows rank 4. A name without '&'
    // counts as position 0, and text after it that does not start with a number makes stoi throw.
    const auto amp = name.find('&');
    const int position = amp == std::string::npos ? 0 : std::stoi(name.substr(amp + 1));
    if (RankID) RankID->setText(std::to_string(position + 1));
    // The top row is the MVP of the damage table.
    if (mvpImage) mvpImage->gameObject()->SetActive(position == 0);
    if (UserDPSText) UserDPSText->setText(std::to_string(row->dps));
    if (UserBekillText) UserBekillText->setText(std::to_string(row->bekilledCount));
    if (SelfBg) SelfBg->gameObject()->SetActive(row->tankid == results::myId());
    if (!rudata) return;
    if (UserNameText) {
        // Switched off before the name is set, so that markup typed into a player's name is shown
        // as plain characters.
        UserNameText->setSupportRichText(false);
        UserNameText->setText(rudata->name());
    }
    // A portrait is an asset name only when it is a plain number.
    static const std::regex plain("[0-9]{1,9}");
    if (std::regex_match(rudata->photo(), plain)) results::loadSprite(userIcon, "portrait", rudata->photo());
    results::loadSprite(lvIcon, "rank", fmt::format("ui_rank_{0}", rudata->lv()));
}

void FightingBossResultItem::objInit(const std::string& key) {
    ObjectCache::objInit(key);
    // A newly made row goes through the same reset as one taken back out of the cache.
    objEnable();
}

void FightingBossResultItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale(glm::vec3(1));
}

void FightingBossResultItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    if (mvpImage) mvpImage->gameObject()->SetActive(false);
}

void FightingBossResultItem::describe(engine::TypeBuilder<FightingBossResultItem>& t) {
    t.field("RankID", &FightingBossResultItem::RankID)
        .field("UserNameText", &FightingBossResultItem::UserNameText)
        .field("UserDPSText", &FightingBossResultItem::UserDPSText)
        .field("UserBekillText", &FightingBossResultItem::UserBekillText)
        .field("userIcon", &FightingBossResultItem::userIcon)
        .field("lvIcon", &FightingBossResultItem::lvIcon)
        .field("SelfBg", &FightingBossResultItem::SelfBg)
        .field("mvpImage", &FightingBossResultItem::mvpImage);
}

}  // namespace game
