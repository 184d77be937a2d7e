/*
 * Fills a pooled battle report row and unfolds it on request. itemRefresh maps the record's a and
 * b onto the displayed sides and stores the outcome in win, which expandItem later reads to choose
 * the label to darken, so a refresh has to come before unfolding. The unfolding is a coroutine
 * that raises the layout element's preferred height, and objDisable folds the row again before it
 * is reused.
 */
#include "screens/legion/LegionBattleItem.h"

#include <algorithm>

#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "net/Player.h"
#include "protocol/legion/legion_records.h"
#include "screens/legion/LegionScreen.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/social/LegionCaster.h"

namespace game {
namespace {

constexpr glm::vec4 kBlack{0, 0, 0, 1};

void result(const engine::Ref<engine::ui::Text>& label, const char* key, const glm::vec4& colour) {
    if (auto* t = label.get()) {
        t->setText(Localization::Get(key));
        t->setColor(colour);
    }
}

}  // namespace

void LegionBattleItem::objEnable() {
    ObjectCache::objEnable();
    if (mTrans) mTrans->setLocalScale(glm::vec3(1.0f));
}

// Rows return to a pool, so the height and white background set by expandItem are undone here;
// otherwise the next report would appear already unfolded.
void LegionBattleItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    if (auto* l = le.get()) l->preferredHeight = 0;
    if (auto* bg = whitebg.get()) bg->setEnabled(false);
}

void LegionBattleItem::itemRefresh(const std::any& value) {
    const auto* row = std::any_cast<LegionBattleItemData>(&value);
    // A value of another type or without a record leaves the row as it was.
    if (!row || !row->legbdata) return;
    lbData = row->legbdata;
    const auto& b = *lbData;
    // The own legion is side A when it fought on side a; otherwise side A is side b.
    const bool ownIsA = b.aid() == LegionCaster::GetHostLegionId();
    const std::string& aName = ownIsA ? b.aname() : b.bname();
    const std::string& bName = ownIsA ? b.bname() : b.aname();
    const std::int32_t aKill = ownIsA ? b.akill() : b.bkill();
    const std::int32_t bKill = ownIsA ? b.bkill() : b.akill();
    // Legion names are player text, so their markup is escaped before they reach the label.
    team_match::setText(legionANameTx, team_match::escapeMarkup(aName));
    team_match::setText(LegionBNameTx, team_match::escapeMarkup(bName));
    team_match::setText(legionAScoreTx, std::to_string(aKill));
    team_match::setText(legionBScoreTx, std::to_string(bKill));
    // Seen from side A: 12 kills against 15 gives -1, 15 against 12 gives 1, and equal kills give
    // 0.
    win = aKill == bKill ? 0 : aKill < bKill ? -1 : 1;
    legion_screen::loadLegionIcon(legionAIconImg, ownIsA ? b.aphoto() : b.bphoto());
    legion_screen::loadLegionIcon(legionBIconImg, ownIsA ? b.bphoto() : b.aphoto());
    if (win == -1) {
        result(legionAresultTx, "ui_legion_report_lost", colorRed);
        result(legionBresultTx, "ui_legion_report_win", colorYellow);
    } else {
        result(legionAresultTx, win == 1 ? "ui_legion_report_win" : "ui_legion_report_lost",
               win == 1 ? colorYellow : colorRed);
        result(legionBresultTx, "ui_legion_report_lost", win == 1 ? colorRed : colorYellow);
    }
    const Player* player = Player::current();
    // Server time is divided by 1000 to match the unit of the battle's time. Without a player it
    // is 0, and the clamp below then shows no elapsed time rather than a negative one, as it also
    // does for a battle stamped ahead of now.
    const std::int64_t now = player ? player->plyGetCurSeverTime() / 1000 : 0;
    team_match::setText(
        battleTime,
        formatComposite(Localization::Get("ui_legion_chat_event_time"),
                        {HelperTimeTexts::hlpGetCountDownTimeStringMDHMS(
                            static_cast<int>(std::max<std::int64_t>(0, now - b.time())), false)}));
}

void LegionBattleItem::expandItem() {
    if (auto* bg = whitebg.get()) bg->setEnabled(true);
    // Darkens the result label of the side that won, with side A's taken on equal kills too.
    if (auto* t = (win == -1 ? legionBresultTx : legionAresultTx).get()) t->setColor(kBlack);
    for (const auto* t : {&legionAScoreTx, &legionBScoreTx})
        if (auto* x = t->get()) x->setColor(kBlack);
    // Calling this on an open row does not grow it further, as the routine returns on its first
    // pass once the height is past kOpenHeight.
    StartCoroutine(leheightChange());
}

engine::Routine LegionBattleItem::leheightChange() {
    const auto& clock = engine::Engine::current().clock();
    double last = clock.time();
    // Steps due but not yet taken; the fraction carries over to the next frame. A 25 ms frame adds
    // 1.5 steps, so one is taken and 0.5 stays.
    double owed = 0;
    while (auto* l = le.get()) {
        // Whole steps for the time that passed since the last frame, however long the frame was.
        owed += (clock.time() - last) / kStepSeconds;
        last = clock.time();
        // The height passes the limit by up to one step: from 0 by 2 it reaches 90, is still let
        // through and ends at 92 after 46 steps, about 0.77 seconds. rateChange must stay
        // positive, or the limit is not passed and the routine keeps waiting.
        while (owed >= 1.0 && l->preferredHeight <= kOpenHeight) {
            l->preferredHeight += rateChange;
            owed -= 1.0;
        }
        if (l->preferredHeight > kOpenHeight) co_return;
        co_await engine::WaitForEndOfFrame{};
    }
}

void LegionBattleItem::describe(engine::TypeBuilder<LegionBattleItem>& t) {
    t.field("battleTime", &LegionBattleItem::battleTime)
        .field("legionANameTx", &LegionBattleItem::legionANameTx)
        .field("legionAScoreTx", &LegionBattleItem::legionAScoreTx)
        .field("LegionBNameTx", &LegionBattleItem::LegionBNameTx)
        .field("legionBScoreTx", &LegionBattleItem::legionBScoreTx)
        .field("legionAresultTx", &LegionBattleItem::legionAresultTx)
        .field("legionBresultTx", &LegionBattleItem::legionBresultTx)
        .field("legionAIconImg", &LegionBattleItem::legionAIconImg)
        .field("legionBIconImg", &LegionBattleItem::legionBIconImg)
        .field("whitebg", &LegionBattleItem::whitebg)
        .field("le", &LegionBattleItem::le)
        .method("expandItem", &LegionBattleItem::expandItem);
}

}  // namespace game
