// The record page of the result window: promotion, level ring, level rewards, count-ups, statistic lines
// and the exits, one stepwise pass per window.
#include <fmt/format.h>

#include "core/Logger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataMilitary.h"
#include "data/DataReward.h"
#include "data/DataScore.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperStanding.h"
#include "protocol/room/room_reward.h"
#include "protocol/room/room_user.h"
#include "screens/results/FightingResultWindow.h"
#include "screens/results/ResultDataItem.h"
#include "screens/results/ResultRoom.h"
#include "screens/results/ResultRwItem.h"
#include "screens/results/ResultSprites.h"
#include "services/room_team/RoomCaster.h"
#include "ui/ItemPanel.h"
#include "ui/MutiCircleSlider.h"
#include "ui/TextSP.h"
#include "ui/UIManager.h"

namespace game {
namespace {

void sound(const std::string& key) {
    HelperGeneral::playUISound(key, std::nullopt);
}
// A null part is skipped, so callers need no test of their own. The object that carries the
// component is switched, not just the component.
template <class T>
void showOf(const engine::Ref<T>& part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}
void show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// Goes from the member's termlv to a score id and from there to the score row. The answer is null
// when the score data or the member is absent, so callers test it before reading a name or an
// icon.
std::shared_ptr<ScoreInfo> bandOf(const protocol::RoomUser* member) {
    const auto scores = DataAccessor::instance().scoGetData();
    if (!scores || !member) return nullptr;
    return scores->ScoreGet(HelperStanding::scoreIdGet(member->termlv()));
}

}  // namespace

// Turns amounts into shares of the total: total 200 with {50, 100} gives {0.25, 0.5}. A zero total
// gives an empty list instead of a division by zero. Negative shares are dropped, not clamped, so
// the list can be shorter than the input and later shares move up: 200 with {-10, 50} gives
// {0.25}.
std::vector<double> FightingResultWindow::ringFractions(std::int64_t total,
                                                        const std::vector<std::int64_t>& values) {
    std::vector<double> fractions;
    if (total == 0) return fractions;
    for (const std::int64_t v : values) {
        const double f = static_cast<double>(v) / static_cast<double>(total);
        if (f >= 0) fractions.push_back(f);
    }
    return fractions;
}

// The ring is reset before the shares are worked out, so a zero total leaves it reset with no run
// started.
void FightingResultWindow::SetFillEXPImageSP(std::int64_t total, const std::vector<std::int64_t>& values) {
    if (!expSircleSlider) return;
    expSircleSlider->Reset();
    const auto fractions = ringFractions(total, values);
    if (fractions.empty()) return;
    // A ring with fewer segments than fractions would never run: the walk goes on without it.
    if (expSircleSlider->sliders.size() < fractions.size()) return warnOnce("the ring has too few segments");
    // The cast to float decides the edge case: 4 of 200 is 0.02 and counts as small, whereas the
    // double 0.02 is slightly larger than 0.02f and would not. 5 of 200 is 0.025 and does not
    // count.
    const bool over = static_cast<float>(fractions.back()) <= 0.02f;
    expSircleSlider->Run(fractions, true, over);
}

// A missing ring counts as idle, so the waits on this test end at once instead of holding the page
// forever.
bool FightingResultWindow::ringRunning() const {
    return expSircleSlider && expSircleSlider->isRunning;
}

// Takes over the match figures, holds for the promotion panel if one is due, then walks the levels
// from curLv to the present one. It ends by handing over to levelReached or to startDataAni, never
// to both. The two StartCoroutine chains carry on after this routine has finished.
engine::Routine FightingResultWindow::_continueButton() {
    HelperGeneral::hlpPlyButtonSound();
    InitModel();
    RoomCaster* room = results::room();
    if (selfdata_) {
        // A figure that is not specified leaves the member at the value it already had.
        if (selfdata_->hitrateSpecified()) hitrate = selfdata_->hitrate();
        if (selfdata_->assistSpecified()) assistCount = selfdata_->assist();
        if (selfdata_->maxkillingSpecified()) killingMax = selfdata_->maxkilling();
        if (selfdata_->criticalingSpecified()) criticalCount = selfdata_->criticaling();
    }
    if (const auto& rr = selfdata_ ? selfdata_->reward() : nullptr) {
        // Unspecified amounts are set to 0 in the reward itself, so the conversions below read a
        // defined value for each of them.
        if (!rr->tdollarSpecified()) rr->set_tdollar(0);
        if (!rr->tcrystalSpecified()) rr->set_tcrystal(0);
        if (!rr->tpowerSpecified()) rr->set_tpower(0);
        if (!rr->tscoreSpecified()) rr->set_tscore(0);
        if (!rr->texpSpecified()) rr->set_texp(0);
        if (!rr->activeSpecified()) rr->set_active(0);
        rewardScore = static_cast<float>(rr->tscore());
        rewardCoin = static_cast<float>(rr->tdollar());
        rewardDD = static_cast<float>(rr->tcrystal());
        rewardOil = static_cast<float>(rr->tpower());
        rewardExp = static_cast<float>(rr->texp());
        rewardLeSc = static_cast<float>(rr->active());
    }
    if (lvTx) lvTx->setText(std::to_string(curLv));

    if (room && room->upMilitary) {
        // Cleared before the first wait, so a later pass over the same room does not show the
        // promotion again.
        room->upMilitary = false;
        show(militaryObj, true);
        const auto military = DataAccessor::instance().mltGetData();
        if (military && selfdata_) {
            const std::string id = military->MilitaryIdSelect(selfdata_->militaryrank());
            if (const auto row = military->MilitaryGet(id)) {
                if (militaryName) militaryName->setText(Localization::Get(row->militaryName));
                results::loadSprite(militaryIcon, "icon_military", row->militaryIcon);
            }
        }
        co_await engine::WaitForSeconds{1.0};
        sound("ui_rank_lvup");
        co_await engine::WaitForSeconds{1.8};
        sound("ui_rank_lvup2");
        // The page stays here until closeMilitaryPart turns true; there is no time limit.
        co_await engine::WaitUntil{[this] { return closeMilitaryPart; }};
        show(militaryObj, false);
    }

    show(ringObj, true);
    // selfdata_ is still the record picked at opening here; it is fetched again further down,
    // before the levels are compared.
    const auto band = bandOf(selfdata_.get());
    // Team rooms show the score band's name and icon in place of the level number and the
    // experience images. Without a band the name is blanked and the icon keeps its sprite.
    if (isTeamBattle) {
        showOf(expImg, false);
        showOf(expImg1, false);
        showOf(expImg2, false);
        if (rankName) {
            rankName->gameObject()->SetActive(true);
            rankName->setText(band ? Localization::Get(band->scoreName) : std::string());
        }
        showOf(lvTx, false);
        if (band) results::loadSprite(lvRankImg, "icon_score", band->scoreIcon);
    }
    if (continueTx) continueTx->setText(Localization::Get("ui_result_buttton_continue"));

    canLvUp_ = false;
    std::int64_t totalLvExp = 0;
    // The room's present record replaces the one from opening, since its level is what the walk
    // runs up to. levelReached, levelUnlock, startDataAni and the statistic lines read this one,
    // or null.
    selfdata_ = room ? room->rmGetMember(results::myId()) : nullptr;
    const auto config = DataAccessor::instance().configGetData();
    if (!selfdata_) {
        // Not a member of the room (any more): nothing to walk.
        warnOnce("the player is not a member of the room");
    } else if (selfdata_->lv() >= curLv && config) {
        const std::int64_t x = selfdata_->lv() - curLv;
        // Levels at or past this bound all use the bound's own requirement: with a maximum of 50,
        // levels 49 and 50 both ask for that of 49.
        const std::int32_t maxlv = config->dtcGetUserMaxLevel() - 1;
        const auto requirement = [&](std::int64_t level) {
            return config->dtcGetUserLevelUpExp(
                static_cast<std::int32_t>(std::min<std::int64_t>(level, maxlv)));
        };
        // Runs from the old level to the new one, both included. With x at 0 that is a single pass
        // without a level-up; otherwise the last pass only works out the remainder.
        for (std::int64_t i = 0; i <= x; ++i) {
            const std::int64_t r = requirement(curLv + i);
            nextMaxLvexp = r;
            totalLvExp += r;
            lastMaxLvexp = r;
            std::vector<std::int64_t> values{0, 0};
            // Level unchanged: the shares are the experience already held and the gain. 80 held
            // and 40 gained out of 200 give 0.4 and 0.2.
            if (x == 0) {
                values = {curExp, static_cast<std::int64_t>(rewardExp)};
                if (!isTeamBattle) SetFillEXPImageSP(r, values);
                sound("ui_result_slider");
                co_await engine::WaitWhile{[this] { return ringRunning(); }};
                co_await engine::WaitForSeconds{0.5};
                continue;
            }
            canLvUp_ = true;
            // On the first pass the second share is what was missing to the next level, so both
            // together make one full ring: 80 held out of 100 gives 0.8 and 0.2.
            values = i == 0 ? std::vector<std::int64_t>{curExp, requirement(curLv) - curExp}
                            : std::vector<std::int64_t>{0, 1};
            if (i == x) {
                // What is left over in the level reached. totalLvExp already includes that level's
                // own requirement, so it is added back. With 80 held, 220 gained and requirements
                // 100, 150 and 200 over three passes, this is 80 + 220 + 200 - 450 = 50.
                // levelReached draws it, hence the break before the ring call.
                addexp = curExp + static_cast<std::int64_t>(rewardExp) + lastMaxLvexp - totalLvExp;
                break;
            }
            if (!isTeamBattle) SetFillEXPImageSP(r, values);
            sound("ui_result_slider");
            co_await engine::WaitWhile{[this] { return ringRunning(); }};
            sound("ui_user_lvup");
        }
    }
    if (canLvUp_) {
        show(uilvupeffectObj, true);
        show(uilvupeffectObj2, true);
        // The count-ups must wait on this path: they start from closeLvUnlock, once the reward
        // panel is dismissed.
        StartCoroutine(levelReached());
    } else {
        startDataAni();
    }
    if (continueSelectObj) engine::ui::EventSystem::current().SetSelectedGameObject(continueSelectObj.get());
    co_await engine::WaitForEndOfFrame{};
}

// Draws the remainder on the new level's ring: addexp 50 with nextMaxLvexp 200 gives shares 0 and
// 0.25. Both members must have been set by the walk first. The reward panel opens when the ring
// has stopped.
engine::Routine FightingResultWindow::levelReached() {
    const std::vector<std::int64_t> values2{0, addexp};
    if (lvTx && selfdata_) lvTx->setText(std::to_string(selfdata_->lv()));
    co_await engine::WaitForSeconds{1.0};
    if (!isTeamBattle) SetFillEXPImageSP(nextMaxLvexp, values2);
    sound("ui_result_slider");
    co_await engine::WaitWhile{[this] { return ringRunning(); }};
    show(lvLockObj, true);
    StartCoroutine(levelUnlock());
}

// Fills and shows the rewards of the level reached, then brings up the button that dismisses them.
// Nothing here goes on to the count-ups; that takes closeLvUnlock.
engine::Routine FightingResultWindow::levelUnlock() {
    isLvUp = true;
    const std::int32_t level = selfdata_ ? selfdata_->lv() : 0;
    // The pattern is a localized string known only at run time, so fmt::runtime is needed; fmt
    // then checks it during the call and throws if it is malformed.
    if (lvTitleTx)
        lvTitleTx->setText(fmt::format(fmt::runtime(Localization::Get("ui_fight_result_lvupto")), level));
    const auto& data = DataAccessor::instance();
    const auto config = data.configGetData();
    const auto rewards = data.rwdGetData();
    const auto strs = config ? config->dtcGetLevelUpReward() : std::vector<std::string>();
    // The reward list starts at level 2, so level 5 reads entry 3. The test for 2 comes first
    // because a negative index would turn into a huge number when cast to size_t.
    if (level >= 2 && rewards && static_cast<std::size_t>(level - 2) < strs.size()) {
        auto rows = std::make_shared<PanelData>();
        for (const RewardBaseData& line : rewards->drbGetReward(strs[level - 2]))
            rows->push_back(ResultRwData{"", line, 3});
        if (lvrewardItp) lvrewardItp->itpRefreshItem(rows, ResultRwItem::kTemplate, {});
        co_await engine::WaitForSeconds{0.5};
    }
    sound("ui_message_pop");
    co_await engine::WaitForSeconds{1.0};
    show(lvLockcontinueObj, true);
}

void FightingResultWindow::LvContinueBtn() {
    HelperGeneral::hlpPlyButtonSound();
    closeLvUnlock();
}

// Puts the panel away, clears isLvUp and resumes the page where the level-up had held it.
void FightingResultWindow::closeLvUnlock() {
    show(lvLockcontinueObj, false);
    show(lvLockObj, false);
    isLvUp = false;
    if (continueTx) continueTx->setText(Localization::Get("ui_result_buttton_continue"));
    startDataAni();
}

// Both paths, with and without a level-up, meet here. It relies on the reward members and
// lastMaxLvexp being filled in by then.
void FightingResultWindow::startDataAni() {
    show(totalObj, true);
    show(scoreObj, true);
    show(victoryPart, true);
    const RoomCaster* room = results::room();
    using V = RoomCaster::VictoryState;
    // A missing room is treated like a match without a result, and the victory part is hidden
    // again.
    const V state = room ? room->curTmpVictory : V::VS_NONE;
    if (state == V::VS_NONE) {
        show(victoryPart, false);
    } else if (victoryPart) {
        // Any state other than victory and failure reads as a draw. The badge knows two colours,
        // so a draw shares the victory one.
        const char* key = state == V::VS_VICTORY  ? "ui_success"
                          : state == V::VS_FAILED ? "ui_fail"
                                                  : "ui_draw";
        engine::Transform* first =
            victoryPart->transform()->childCount() ? victoryPart->transform()->GetChild(0) : nullptr;
        if (auto* badge = first ? first->gameObject()->GetComponent<engine::ui::Image>() : nullptr)
            badge->setColor(state == V::VS_FAILED ? failColor : victoryColor);
        if (victoryTx) {
            victoryTx->setColor(glm::vec4(0, 0, 0, 1));
            victoryTx->setText(Localization::Get(key));
        }
    }
    // The amount is cut to a whole number first, so 0.5 counts as 0. A zero amount hides both
    // label and icon.
    const auto countUp = [](const engine::Ref<TextSP>& label, const engine::Ref<engine::ui::Image>& icon,
                            float value) {
        const auto goal = static_cast<std::int64_t>(value);
        showOf(label, goal != 0);
        showOf(icon, goal != 0);
        if (label && goal != 0) label->setStartToGoalValue2(goal, 0, 1.0f, "#ffffffff", "+");
    };
    countUp(coinTx, coinImage, rewardCoin);
    countUp(ddTx, ddImage, rewardDD);
    countUp(LegionScoreTx, legionImage, rewardLeSc);
    if (isTeamBattle) {
        if (const auto band = bandOf(selfdata_.get()))
            results::loadSprite(getRankScoreImg2, "icon_score", band->scoreIcon);
        if (getRankScoreTx2) {
            getRankScoreTx2->gameObject()->SetActive(true);
            // Shown even at zero, unlike the amounts above. A negative score brings its own minus
            // sign, so the plus is added for gains only.
            getRankScoreTx2->setStartToGoalValue2(static_cast<std::int64_t>(rewardScore), 0, 1.0f,
                                                  "#ffffffff", rewardScore > 0 ? "+" : "");
        }
    } else {
        showOf(getRankScoreImg2, false);
        showOf(getRankScoreTx2, false);
    }
    getexpAni();
    StartCoroutine(resultDataAni(statisticLines()));
}

// Level rooms get experience over requirement, such as 50/200, with lastMaxLvexp left by the level
// walk. Team rooms go on to the slider inside the score band.
void FightingResultWindow::getexpAni() {
    if (rewardExp != 0) {
        sound("ui_result_exp");
        if (gettedExpTx)
            gettedExpTx->setStartToGoalValue2(static_cast<std::int64_t>(rewardExp), 0, 1.0f, "#ffffffff",
                                              "+");
    } else {
        showOf(expImage, false);
        showOf(gettedExpTx, false);
    }
    if (!isTeamBattle) {
        if (curExpScoreTx && selfdata_)
            curExpScoreTx->setText(fmt::format("{0}/{1}", selfdata_->exp(), lastMaxLvexp));
        return;
    }
    const auto band = bandOf(selfdata_.get());
    const auto scores = DataAccessor::instance().scoGetData();
    if (!band || !scores || !selfdata_) return;
    const auto king = scores->KingScoreGet();
    const bool top = king && king->scoreId == band->scoreId;
    // Band ids are numbers held as text, so the band after "10" is looked up as "11"; an id that
    // is not a number makes stoll throw. The top band, or one with no successor, is bounded by its
    // own scoreMax.
    const auto next = top ? nullptr : scores->ScoreGet(std::to_string(std::stoll(band->scoreId) + 1));
    const std::int64_t bound = next ? next->scoreMin : band->scoreMax;
    const std::int64_t span = bound - band->scoreMin;
    // An empty band counts as full rather than dividing by nothing.
    if (rankScoreSldier)
        rankScoreSldier->setValue(
            span == 0 ? 1.0f : static_cast<float>(selfdata_->termscore() - band->scoreMin) / span);
    if (curRankScoreTx) curRankScoreTx->setText(fmt::format("{0}/{1}", selfdata_->termscore(), bound));
    if (getRankScoreTx) {
        const bool gain = rewardScore >= 0;
        getRankScoreTx->setColor(gain ? greenColor : redColor);
        getRankScoreTx->setText(gain ? fmt::format("+{0}", rewardScore) : fmt::format("{0}", rewardScore));
    }
}

// The ratio divides by deaths plus one, so no deaths cannot divide by zero: 7 kills and 3 deaths
// give 1.75. The cast keeps the division from being cut to a whole number.
std::vector<ResultData> FightingResultWindow::statisticLines() const {
    const std::int32_t kill = selfdata_ ? selfdata_->kill() : 0;
    const std::int32_t killed = selfdata_ ? selfdata_->killed() : 0;
    return {{"ui_room_rank_killbekilled", fmt::format("{0}/{1}", kill, killed), ""},
            {"ui_room_rank_kda", fmt::format("{0:.2f}", static_cast<float>(kill) / (killed + 1)), ""},
            {"ui_result_criticalCount", std::to_string(criticalCount), ""},
            {"ui_result_killingMax", std::to_string(killingMax), ""},
            {"ui_result_assistCount", std::to_string(assistCount), ""}};
}

// The lines are taken by value because the routine outlives the call that starts it; a reference
// to the caller's temporary would dangle after the first wait.
engine::Routine FightingResultWindow::resultDataAni(std::vector<ResultData> lines) {
    if (rditms.size() < lines.size()) warnOnce("fewer statistic cells than lines");
    // The cells set the pace, half a second each, null ones included. Cells beyond the last line
    // are refreshed with an empty entry, so no old text stays.
    for (std::size_t i = 0; i < rditms.size(); ++i) {
        if (rditms[i]) rditms[i]->itemRefresh(i < lines.size() ? lines[i] : ResultData{});
        co_await engine::WaitForSeconds{0.5};
    }
    const auto config = DataAccessor::instance().configGetData();
    bool switchedOn = false;
    if (config)
        for (const auto& [name, value] : config->dtcGetAllWindowState())
            switchedOn = switchedOn || (name == "WinRewardWindow" && value == 1);
    RoomCaster* room = results::room();
    // The pick window needs the config switch, one of the two team modes and the room's own flag,
    // all at once.
    if (switchedOn && room && (curPlayMode == "TEAM_BATLE" || curPlayMode == "TEAM_CAPTURE_BATLE") &&
        room->isShowWinReward) {
        UIManager::ShowRequest request;
        request.tweenType = TweenType::ZOOM;
        request.pointwhere = false;
        UIManager::UIMShowWindow("WinRewardWindow", nullptr, request);
        co_await engine::NextFrame{};
        // Held while the pick window shows; without one there is nothing to wait for.
        while (room->isShowWinReward && UIManager::UIMIsOpened("WinRewardWindow"))
            co_await engine::WaitForSeconds{0.1};
    }
    show(continueObj, true);
    show(shareBtnObj, true);
    show(resultGarBtnObj, true);
    show(homeBtnGroupObj, true);
    show(boxObj, true);
    // leave ignores presses until this is set, so it comes last, after the exits have been shown.
    exitsOpen_ = true;
}

}  // namespace game
