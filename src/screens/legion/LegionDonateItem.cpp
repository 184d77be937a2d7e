/*
 * Shows one member's donation in a pooled ranking row and keeps it current. While the row is
 * enabled it listens for member updates; updateData filters them by the id stored in ldid and
 * sends the new figures back through itemRefresh, so both paths draw alike. The place comes from
 * the cell's object name, not from the data, which is why an update changes the score but not the
 * rank.
 */
#include "screens/legion/LegionDonateItem.h"

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/legion/legion_records.h"
#include "screens/legion/LegionScreen.h"
#include "screens/team_match/TeamMatchUi.h"

namespace game {

void LegionDonateItem::objEnable() {
    ObjectCache::objEnable();
    if (mTrans) mTrans->setLocalScale(glm::vec3(1.0f));
    // The bound callback is kept in a member because objDisable has to pass the same one to stop
    // listening; it must be bound before it is registered.
    memberChanged_ = decltype(memberChanged_)::bind(this, &LegionDonateItem::updateData);
    listenGameEvent(true, GameEvents::EVT_CURLEGION_MEMBER_UPDATE, memberChanged_);
}

void LegionDonateItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    listenGameEvent(false, GameEvents::EVT_CURLEGION_MEMBER_UPDATE, memberChanged_);
}

void LegionDonateItem::itemRefresh(const std::any& value) {
    const auto* row = std::any_cast<LegionDonateItemData>(&value);
    if (!row) return;
    ldid = *row;
    // The index counts from 0, so cell 0 shows rank 1. A negative index leaves the rank text alone
    // and gives no medal.
    const int place = legion_screen::cellIndex(gameObject()->name());
    if (place >= 0) team_match::setText(rankTx, std::to_string(place + 1));
    if (auto* medal = legionIdxImg.get()) {
        const std::string* sprite = place == 0 ? &No_1 : place == 1 ? &No_2 : place == 2 ? &No_3 : nullptr;
        // Set on every refresh, since a reused cell may still show the medal of an earlier place.
        medal->setEnabled(sprite != nullptr);
        if (sprite && !sprite->empty()) medal->setSprite(*sprite);
    }
    team_match::setText(nameTx, team_match::escapeMarkup(ldid.name));
    team_match::setText(scoreTx, std::to_string(ldid.score));
    const Player* player = Player::current();
    // The player's own row is lit and its texts and split line turn black; other rows get white,
    // which also resets a reused cell.
    const bool self = player && player->user && player->user->id() == ldid.id;
    if (auto* light = lightBg.get()) light->setEnabled(self);
    const glm::vec4 colour = self ? glm::vec4(0, 0, 0, 1) : glm::vec4(1, 1, 1, 1);
    for (const auto* t : {&nameTx, &rankTx, &scoreTx})
        if (auto* x = t->get()) x->setColor(colour);
    if (auto* line = splitline.get()) line->setColor(colour);
}

void LegionDonateItem::updateData(std::shared_ptr<protocol::LegionMember> member) {
    // The event reaches all listening rows, so a row ignores members other than its own.
    if (!member || member->id() != ldid.id) return;
    const bool week = ldid.type == "weekdonate";
    // Id and type are carried over, so a weekly row goes on showing weekly figures and a total row
    // the total.
    itemRefresh(LegionDonateItemData{ldid.id, ldid.type, member->nickname(),
                                     week ? member->weekdonate() : member->donate()});
}

void LegionDonateItem::describe(engine::TypeBuilder<LegionDonateItem>& t) {
    t.field("nameTx", &LegionDonateItem::nameTx)
        .field("scoreTx", &LegionDonateItem::scoreTx)
        .field("rankTx", &LegionDonateItem::rankTx)
        .field("legionIdxImg", &LegionDonateItem::legionIdxImg)
        .field("lightBg", &LegionDonateItem::lightBg)
        .field("splitline", &LegionDonateItem::splitline)
        .field("No_1", &LegionDonateItem::No_1)
        .field("No_2", &LegionDonateItem::No_2)
        .field("No_3", &LegionDonateItem::No_3);
}

}  // namespace game
