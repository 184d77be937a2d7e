/*
 * Shows a score tier: the icon and name of its highest stage, a reward for each stage and a
 * countdown. A refresh turns the band id into the sorted stages of its tier, which feed both the
 * heading and the reward cells by index. The countdown is a coroutine whose handle is kept in
 * countdown_; refresh and release stop it through that handle, so one at most writes the label.
 */
#include "screens/results/RankMyTopItem.h"

#include <algorithm>

#include "base/Errors.h"
#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataScore.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperStanding.h"
#include "net/Player.h"
#include "screens/garage/GarageIcons.h"
#include "screens/results/RankMyTopInfo.h"

namespace game {
namespace {

// The widget lists are separate and may differ in length, so an index past the end gives null,
// which callers treat as a missing widget.
template <class T>
T* at(const std::vector<engine::Ref<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

void showAt(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t i, bool on) {
    if (auto* go = at(list, i)) go->SetActive(on);
}

std::int64_t nowMs() {
    const Player* player = Player::current();
    return player ? player->plyGetCurSeverTime() : 0;
}

}  // namespace

// Collects the stages that share the tier icon of the given band, lowest id first, so back() is
// the tier's top stage. An unknown or unreadable id gives an empty list.
std::vector<std::shared_ptr<ScoreInfo>> RankMyTopItem::tierStages(const std::string& rankid) {
    std::vector<std::shared_ptr<ScoreInfo>> stages;
    const auto scores = DataAccessor::instance().scoGetData();
    std::shared_ptr<ScoreInfo> band;
    try {
        band = scores ? scores->ScoreGet(rankid) : nullptr;
    } catch (const FormatError&) {
        // An id that is no band number names no tier.
    }
    // A band can come just from a loaded score table, so past this test `scores` is not null
    // either.
    if (!band) return stages;
    for (const auto& stage : scores->ScoreALLStage())
        if (stage && stage->scorelvIcon == band->scorelvIcon) stages.push_back(stage);
    const auto id = [](const std::shared_ptr<ScoreInfo>& s) {
        return HelperConversions::parseLong(s->scoreId).value_or(0);
    };
    // Ids are compared as numbers, which puts 9 before 10.
    std::stable_sort(stages.begin(), stages.end(),
                     [&](const auto& a, const auto& b) { return id(a) < id(b); });
    return stages;
}

// Removes one whole UTF-8 character, not one byte, which would leave broken text. "AⅢ" loses the
// three bytes of the numeral and becomes "A"; "A3" loses one byte. Empty text stays empty.
std::string RankMyTopItem::withoutLastLetter(std::string text) {
    // Continuation bytes of the last character first, then its lead byte.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
    return text;
}

void RankMyTopItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void RankMyTopItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    // Stopped on release, or the countdown could go on writing to a cell that waits in the pool.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
    if (auto* icon = rankicon.get()) icon->setEnabled(false);
    for (std::size_t i = 0; i < rewardObjs.size(); ++i) showAt(rewardObjs, i, false);
    for (std::size_t i = 0; i < rewardmyscoresigns.size(); ++i) showAt(rewardmyscoresigns, i, false);
}

void RankMyTopItem::itemRefresh(const std::any& value) {
    const auto* info = std::any_cast<RankMyTopInfo>(&value);
    if (!info) return;
    timepoint = info->ranktimepoint;
    callbackmethod = info->showrankAllmethod;
    const auto stages = tierStages(info->rankid);
    if (auto* icon = rankicon.get()) icon->setEnabled(false);
    if (!stages.empty()) {
        const auto& top = *stages.back();
        loadIcon(rankicon, "icon_score", top.scoreIcon);
        // The stage names end in the stage's numeral; the tier is named without it.
        if (auto* label = rankname.get()) label->setText(withoutLastLetter(Localization::Get(top.scoreName)));
    } else if (auto* label = rankname.get()) {
        label->setText("");
    }
    // The old countdown ends before a new one starts, or two would write the same label. An
    // inactive cell starts none and needs another refresh once it is active.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
    if (gameObject()->activeInHierarchy()) countdown_ = StartCoroutine(runtime());

    const std::string own = HelperStanding::scoreIdGet();
    for (std::size_t i = 0; i < rewardObjs.size(); ++i) {
        // Cells beyond the tier's stages are hidden: with 3 stages and 5 cells, 0 to 2 are filled
        // and 3 and 4 go dark. Stages beyond the cells are not shown.
        if (i >= stages.size()) {
            showAt(rewardObjs, i, false);
            continue;
        }
        if (auto* count = at(rewardCounts, i)) count->setText(std::to_string(stages[i]->scorepkReward));
        if (i < rewardIcons.size()) loadIcon(rewardIcons[i], "icon_item", "ui_coin_more");
        showAt(rewardObjs, i, true);
        showAt(rewardmyscoresigns, i, stages[i]->scoreId == own);
    }
    // As wide as the view that holds the list.
    auto* parent = transform()->parent();
    // The parent is the list and its parent the view. The cast gives null when there is no such
    // rectangle, and the width then stays as it is.
    auto* view = parent ? dynamic_cast<engine::ui::RectTransform*>(parent->parent()) : nullptr;
    if (auto* layout = gameObject()->GetComponent<engine::ui::LayoutElement>(); layout && view)
        layout->minWidth = view->rect().width;
}

// Rewrites the remaining time twice a second until server time passes the end point, then leaves
// the last text standing. Whole seconds are shown: 90500 ms left gives 90.
engine::Routine RankMyTopItem::runtime() {
    // timepoint is in seconds and server time in milliseconds. It is widened before the
    // multiplication, since 1700000000 times 1000 does not fit in 32 bits.
    while (static_cast<std::int64_t>(timepoint) * 1000 >= nowMs()) {
        const auto left = static_cast<int>((static_cast<std::int64_t>(timepoint) * 1000 - nowMs()) / 1000);
        if (auto* label = ranktime.get())
            label->setText(HelperTimeTexts::hlpGetCountDownTimeStringHM(left, false));
        co_await engine::WaitForSeconds{0.5};
    }
    // Clears the handle so that a later refresh or release does not try to stop a finished
    // coroutine.
    countdown_ = {};
}

void RankMyTopItem::RankAllBtn() {
    HelperGeneral::hlpPlyButtonSound();
    // The callback may be empty, in which case the press just makes its sound.
    if (callbackmethod) callbackmethod();
}

void RankMyTopItem::describe(engine::TypeBuilder<RankMyTopItem>& t) {
    t.field("rankicon", &RankMyTopItem::rankicon)
        .field("rankname", &RankMyTopItem::rankname)
        .field("ranktime", &RankMyTopItem::ranktime)
        .field("rewardObjs", &RankMyTopItem::rewardObjs)
        .field("rewardIcons", &RankMyTopItem::rewardIcons)
        .field("rewardCounts", &RankMyTopItem::rewardCounts)
        .field("rewardmyscoresigns", &RankMyTopItem::rewardmyscoresigns)
        .method("RankAllBtn", &RankMyTopItem::RankAllBtn);
}

}  // namespace game
