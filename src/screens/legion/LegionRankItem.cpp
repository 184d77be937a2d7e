/*
 * Shows a ranked legion in a pooled list row and steers the pinned copy of the player's own row.
 * itemRefresh takes over the row's data and chooses between the spacer and the full display. From
 * then on FixedUpdate watches where the row lies on the screen and tells the LegionRankPin behind
 * rankPanel whether the copy is needed. Own and foreign rows call the same pin, so its lock
 * decides whose request counts.
 */
#include "screens/legion/LegionRankItem.h"

#include <fmt/format.h>

#include <limits>

#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataLegion.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "protocol/legion/legion_records.h"
#include "screens/legion/LegionScreen.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/social/LegionCaster.h"

namespace game {

// Casts across from the general component to the interface. The result is null when the panel is
// unset or does not implement LegionRankPin, so callers must test it.
LegionRankPin* LegionRankItem::pin() const {
    return dynamic_cast<LegionRankPin*>(rankPanel.get());
}

// HadHostLegionId is tested before the ids are compared, so without a host legion no row counts as
// own, whatever GetHostLegionId returns.
bool LegionRankItem::isOwn() const {
    return legData && LegionCaster::HadHostLegionId() && legData->id() == LegionCaster::GetHostLegionId();
}

void LegionRankItem::objEnable() {
    ObjectCache::objEnable();
    if (mTrans) mTrans->setLocalScale(glm::vec3(1.0f));
}

void LegionRankItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    legData.reset();
    // A spacer hides its background, and itemRefresh_Default turns on only the root again. The
    // background comes back here, so that a row reused from the pool starts complete.
    if (auto* bg = bgImg.get()) bg->setEnabled(true);
    team_match::setActive(root, true);
}

void LegionRankItem::itemRefresh(const std::any& value) {
    const auto* row = std::any_cast<LegionRankItemData>(&value);
    if (!row) return;
    // Forgetting the old position makes FixedUpdate check the visibility anew for the new data,
    // even if the row has not moved.
    lastPosition = glm::vec3(0);
    scrollRectTrans = row->trans;
    rankPanel = row->rankPanel;
    itemType = row->type;
    if (itemType == "NULL" || !row->legdata) return itemRefresh_NULL();
    itemRefresh_Default(row->legdata);
}

void LegionRankItem::itemRefresh_NULL() {
    legData.reset();
    if (auto* bg = bgImg.get()) bg->setEnabled(false);
    team_match::setActive(root, false);
}

void LegionRankItem::itemRefresh_Default(const std::shared_ptr<protocol::Legion>& datas) {
    legData = datas;
    team_match::setActive(root, true);
    auto& l = *legData;
    // Cell numbers start at 0 and places at 1, so the cell "item&4" shows 5. A name without a
    // number leaves the text alone.
    if (const int place = legion_screen::cellIndex(gameObject()->name()); place >= 0)
        team_match::setText(legionRankTx, std::to_string(place + 1));
    team_match::setText(legionNameTx, team_match::escapeMarkup(l.name()));
    legion_screen::loadCountryFlag(flag, l.country());
    // legData shares the list's record, so this changes the record itself and other holders of it
    // see "1" too.
    if (l.photo() == "0") l.set_photo(std::string("1"));
    legion_screen::loadLegionIcon(legionIconImg, l.photo());
    if (auto* icon = ScoreIcon.get()) {
        const std::string& sprite = itemType == "active" ? ScoreIconMore : ScoreIconDefault;
        if (!sprite.empty()) icon->setSprite(sprite);
    }
    team_match::setText(
        legionMemberCountTx,
        fmt::format("{0}/{1}", l.membernum(),
                    DataAccessor::instance().configLegionData()->GetLegionInfo(l.lv()).maxmember));
    team_match::setText(scoreTx, std::to_string(swtichLegscore(l)));
    const bool own = isOwn();
    if (auto* light = lightBg.get()) light->setEnabled(own);
    // Both colours are set explicitly because a reused row may still wear the other one: black on
    // the lit own row, white on the rest.
    const glm::vec4 colour = own ? glm::vec4(0, 0, 0, 1) : glm::vec4(1, 1, 1, 1);
    for (const auto* t : {&legionNameTx, &legionRankTx, &scoreTx, &legionMemberCountTx})
        if (auto* x = t->get()) x->setColor(colour);
    if (auto* line = splitline.get()) line->setColor(colour);
}

std::int32_t LegionRankItem::swtichLegscore(const protocol::Legion& lg) const {
    std::int64_t value = 0;
    if (itemType == "active")
        value = lg.active();
    else if (itemType == "week")
        value = lg.weekscore();
    else if (itemType == "score")
        value = lg.score();
    // A type other than the three above leaves 0. Going through text turns a value such as
    // 3000000000, too large for 32 bits, into 0 instead of a wrapped number.
    return HelperConversions::parseInt(std::to_string(value)).value_or(0);
}

void LegionRankItem::lookLegion() {
    LegionCaster* service = legion_screen::legions();
    // While the service has isLook set, a further tap sends no request.
    if (!service || !legData || service->isLook) return;
    service->sevLegionInfoRequest(legData->id(), true);
}

void LegionRankItem::checkRankPlayerRect() {
    auto* own = dynamic_cast<engine::ui::RectTransform*>(mTrans);
    auto* view = scrollRectTrans.get();
    LegionRankPin* target = pin();
    if (!own || !view || !target) return;
    // In view, the copy is hidden and locked so that other rows cannot bring it back; out of view,
    // it is shown and the lock is released.
    const bool inside = legion_screen::rowInView(*own, *view);
    if (inside)
        target->setSelfObjEnable(false, view, true, false);
    else
        target->setSelfObjEnable(true, view, false, true);
}

void LegionRankItem::FixedUpdate() {
    if (!isUsing) return;
    LegionRankPin* target = pin();
    if (!target) return;
    // Any other row in use, the spacer included, asks for the copy on every tick without locking.
    // This shows it when the own row is not in the list at all, and has no effect while the own
    // row in view holds the lock.
    if (!isOwn()) return target->setSelfObjEnable(true, scrollRectTrans.get(), false, false);
    if (!mTrans) return;
    const auto* rect = dynamic_cast<engine::ui::RectTransform*>(mTrans);
    if (!rect) return;
    // Where the layout put the row on the screen: a list moves its rows there, not in the world.
    engine::ui::UiSystem::current().ensureLayout();
    const auto r = rect->screenRect();
    const glm::vec3 at{r.x + r.width / 2, r.y + r.height / 2, 0};
    // lastPosition moves only when the threshold is passed, so slow scrolling adds up: steps of
    // 0.1 trigger a check once their sum exceeds 0.2.
    if (glm::length(at - lastPosition) <= 0.2f) return;
    lastPosition = at;
    checkRankPlayerRect();
}

void LegionRankItem::describe(engine::TypeBuilder<LegionRankItem>& t) {
    t.field("legionRankTx", &LegionRankItem::legionRankTx)
        .field("legionNameTx", &LegionRankItem::legionNameTx)
        .field("scoreTx", &LegionRankItem::scoreTx)
        .field("legionMemberCountTx", &LegionRankItem::legionMemberCountTx)
        .field("legionIconImg", &LegionRankItem::legionIconImg)
        .field("flag", &LegionRankItem::flag)
        .field("lightBg", &LegionRankItem::lightBg)
        .field("splitline", &LegionRankItem::splitline)
        .field("ScoreIcon", &LegionRankItem::ScoreIcon)
        .field("bgImg", &LegionRankItem::bgImg)
        .field("ScoreIconDefault", &LegionRankItem::ScoreIconDefault)
        .field("ScoreIconMore", &LegionRankItem::ScoreIconMore)
        .field("root", &LegionRankItem::root)
        .method("lookLegion", &LegionRankItem::lookLegion);
}

}  // namespace game
