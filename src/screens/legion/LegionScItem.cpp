/*
 * Shows one member of the score window in a pooled row. itemRefresh first decides whether the row
 * is visible at all, then fills in place, name and the score chosen by the type, and last marks
 * the player's own row. objDisable undoes the hiding and clears guid before the row is used again.
 */
#include "screens/legion/LegionScItem.h"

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

void LegionScItem::objEnable() {
    ObjectCache::objEnable();
    if (mTrans) mTrans->setLocalScale(glm::vec3(1.0f));
}

void LegionScItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    guid = 0;
    if (auto* bg = bgImg.get()) bg->setEnabled(true);
    team_match::setActive(root, true);
}

void LegionScItem::itemRefresh(const std::any& value) {
    const auto* row = std::any_cast<LegionScItemData>(&value);
    if (!row) return;
    itemType = row->type;
    // A missing member hides the row just as type -1 does. The flag is applied both ways, so a row
    // hidden earlier reappears when it gets a member.
    const bool hidden = itemType == -1 || !row->legmdata;
    if (auto* bg = bgImg.get()) bg->setEnabled(!hidden);
    team_match::setActive(root, !hidden);
    if (hidden) return;
    legionMemberData = row->legmdata;
    const auto& m = *legionMemberData;
    guid = m.id();
    // The cell "item&0" gives idx 0 and shows 1. With -1 for a name without a number, idx and the
    // text stay as they were.
    if (const int place = legion_screen::cellIndex(gameObject()->name()); place >= 0) {
        idx = place;
        team_match::setText(legionM_IdTx, std::to_string(idx + 1));
    }
    team_match::setText(legionM_NameTx, team_match::escapeMarkup(m.nickname()));
    // This choice has to match the sort key in LegionScWindow::ItemsRefresh, otherwise the list
    // would look unsorted.
    team_match::setText(legionM_scoreTx, std::to_string(itemType != 0 ? m.weeklegionscore() : m.wactive()));
    const Player* player = Player::current();
    // Without a logged-in player or user record no row counts as own, and the row takes the plain
    // white style.
    const bool self = player && player->user && player->user->id() == guid;
    if (auto* light = legionM_lightBgImg.get()) light->setEnabled(self);
    const glm::vec4 colour = self ? glm::vec4(0, 0, 0, 1) : glm::vec4(1, 1, 1, 1);
    for (const auto* t : {&legionM_IdTx, &legionM_NameTx, &legionM_scoreTx})
        if (auto* x = t->get()) x->setColor(colour);
    if (auto* line = splitlineImg.get()) line->setColor(colour);
}

void LegionScItem::describe(engine::TypeBuilder<LegionScItem>& t) {
    t.field("legionM_IdTx", &LegionScItem::legionM_IdTx)
        .field("legionM_NameTx", &LegionScItem::legionM_NameTx)
        .field("legionM_scoreTx", &LegionScItem::legionM_scoreTx)
        .field("legionM_lightBgImg", &LegionScItem::legionM_lightBgImg)
        .field("splitlineImg", &LegionScItem::splitlineImg)
        .field("bgImg", &LegionScItem::bgImg)
        .field("root", &LegionScItem::root);
}

}  // namespace game
