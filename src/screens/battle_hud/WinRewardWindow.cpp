/*
 * Runs the reward window from opening to closing. UIRefresh deals the cards, then SelectRefresh
 * collects their components, lists those not yet won and starts SelectAni, which moves a highlight
 * until a card accepts the received reward. A purchase goes through buy, which advances the price
 * indexes, sends the request and starts awaitAnswer. The win-reward event then enters
 * SelectRefresh again, or the timer puts the indexes back; waitingAnswer_ tells the two outcomes
 * apart. Cards must be collected before idxList is built, since it holds positions in wgis.
 */
#include "screens/battle_hud/WinRewardWindow.h"

#include <algorithm>
#include <memory>

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataReward.h"
#include "engine/Animator.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperItems.h"
#include "helpers/HelperRewards.h"
#include "services/room_team/RoomCaster.h"
#include "ui/ItemPanel.h"
#include "ui/PanelFill.h"
#include "ui/UIManager.h"

namespace game {
namespace {

// A price list absent from the configuration becomes an empty one, so callers only compare an
// index with its size.
std::vector<std::int32_t> prices(bool all) {
    const auto& config = *DataAccessor::instance().configGetData();
    return (all ? config.dtcGetAllWinReward() : config.dtcGetAgainWinReward())
        .value_or(std::vector<std::int32_t>{});
}

}  // namespace

void WinRewardWindow::open(const WindowParams* params) {
    Window::open(params);
    // Nothing can be bought while the cards are being dealt; the buttons are freed once the first
    // selection has ended.
    lockButtons(true);
    updated_ = decltype(updated_)::bind(this, &WinRewardWindow::SelectRefresh);
    listenGameEvent(true, GameEvents::EVT_BATTLE_UPDATE_WIN_REWARD, updated_);
    // The number of single draws on sale: three prices give maxCount 3 and the valid indexes 0 to
    // 2.
    maxCount = static_cast<int>(prices(false).size());
    // Without an open state to end, the cards would never be dealt.
    if (!opensAnimated()) UIRefresh();
}

void WinRewardWindow::close(bool playTween) {
    listenGameEvent(false, GameEvents::EVT_BATTLE_UPDATE_WIN_REWARD, updated_);
    Window::close(playTween);
}

void WinRewardWindow::lockButtons(bool locked) {
    for (engine::ui::Button* b : {againBtn.get(), allBtn.get()})
        if (b) b->setInteractable(!locked);
}

void WinRewardWindow::UIRefresh() {
    BtnRefresh();
    const std::string list = RoomCaster::instance ? RoomCaster::instance->allRewardStr : std::string();
    rewardData = DataAccessor::instance().rwdGetData()->drbGetReward(list);
    if (rewardData.empty()) engine::Debug::LogWarning("win reward list " + list + " has no rewards to show");
    std::vector<WinRewardData> cards;
    // For types that IsShowLiftTime accepts, the count slot carries the lift value instead of the
    // amount.
    for (const auto& entry : rewardData)
        cards.push_back(
            WinRewardData{entry.type, HelperRewards::IsShowLiftTime(entry.type) ? entry.lift : entry.count});
    // The fill callback tests this reference, so it does nothing if the window is gone by then.
    engine::Ref<WinRewardWindow> self(this);
    fillPanel(itemPanelIP.get(), cards, kCardTemplate, [self] {
        if (self) self->SelectRefresh(false);
    });
}

// Sets prices and hides buttons but never shows one again, which is why awaitAnswer activates both
// before calling it.
void WinRewardWindow::BtnRefresh() {
    const auto again = prices(false), all = prices(true);
    if (againCount < maxCount && againCount < static_cast<int>(again.size())) {
        if (againBtnTx) againBtnTx->setText(std::to_string(again[againCount]));
    } else if (againBtnObj) {
        againBtnObj->SetActive(false);
    }
    // An index past the all-price list has no price: the button goes as after the last one.
    if (allCount >= maxCount || allCount >= static_cast<int>(all.size())) {
        if (allBtnObj) allBtnObj->SetActive(false);
    } else if (allBtnTx) {
        allBtnTx->setText(std::to_string(all[allCount]));
    }
}

void WinRewardWindow::buy(int type, int price, int nextAgain, int nextAll) {
    engine::Ref<WinRewardWindow> self(this);
    HelperItems::hlpBuyDDLimit(
        price,
        [self, type, nextAgain, nextAll] {
            if (!self || !RoomCaster::instance) return;
            // The new indexes are displayed before the server has answered, so the old ones go to
            // awaitAnswer for the way back.
            const int againBefore = self->againCount, allBefore = self->allCount;
            self->againCount = nextAgain;
            self->allCount = nextAll;
            self->BtnRefresh();
            self->lockButtons(true);
            self->waitingAnswer_ = true;
            RoomCaster::instance->sevGetBattleWinRewardRequest(type);
            // An older timer must not outlive its purchase. If the first answer comes after 1
            // second and the next purchase follows at 2, the first timer would end at 3, find
            // waitingAnswer_ set and undo the second purchase.
            if (self->answer_ && !self->answer_.isDone()) self->StopCoroutine(self->answer_);
            self->answer_ = self->StartCoroutine(self->awaitAnswer(againBefore, allBefore));
        },
        false, nullptr);
}

void WinRewardWindow::AgainBtn() {
    const auto again = prices(false);
    if (waitingAnswer_ || againCount >= static_cast<int>(again.size())) return;
    // One draw moves both indexes on: from 0 and 0 to 1 and 1, so the price of the remaining draws
    // is then read from all[1].
    buy(0, again[againCount], againCount + 1, againCount + 1);
}

// Both indexes jump to maxCount, the value at which BtnRefresh hides both buttons.
void WinRewardWindow::AllBtn() {
    const auto all = prices(true);
    if (waitingAnswer_ || allCount >= static_cast<int>(all.size())) return;
    // The cards are shown won once the server's answer names them, not before.
    buy(1, all[allCount], maxCount, maxCount);
}

engine::Routine WinRewardWindow::awaitAnswer(int againBefore, int allBefore) {
    co_await engine::WaitForSeconds{kAnswerSeconds};
    // SelectRefresh clears the flag when the answer event arrives, and the advanced indexes then
    // stand.
    if (!waitingAnswer_) co_return;
    // No answer came: the server refused (and said why); the draw was not bought.
    waitingAnswer_ = false;
    againCount = againBefore;
    allCount = allBefore;
    if (againBtnObj) againBtnObj->SetActive(true);
    if (allBtnObj) allBtnObj->SetActive(true);
    BtnRefresh();
    lockButtons(false);
}

void WinRewardWindow::ContinueBtn() {
    HelperGeneral::hlpPlyButtonSound();
    if (RoomCaster::instance) RoomCaster::instance->isShowWinReward = false;
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void WinRewardWindow::collectCards() {
    wgis.clear();
    if (!itemPanelIP) return;
    for (engine::Transform* child : itemPanelIP->transform()->children())
        if (auto* card = child->gameObject()->GetComponent<Card>(); card && child->gameObject()->activeSelf())
            wgis.push_back(card);
}

void WinRewardWindow::SelectRefresh(bool isAll) {
    waitingAnswer_ = false;
    collectCards();
    // Two roulettes at once would both move curIdx, so a running one is stopped first.
    if (roulette_ && !roulette_.isDone()) StopCoroutine(roulette_);
    if (isAll) {
        for (Card* card : wgis) card->itemSelect(true);
        lockButtons(false);
        return;
    }
    lockButtons(true);
    // Holds positions in wgis, not cards: with five cards of which 1 and 3 are won it becomes 0,
    // 2, 4, and curIdx 1 then means card 2.
    idxList.clear();
    for (int i = 0; i < static_cast<int>(wgis.size()); ++i)
        if (!wgis[i]->isSelected) idxList.push_back(i);
    onceMaxCount = static_cast<int>(idxList.size());
    // With one card left there is nothing to spin, so it is checked directly. SelectAni therefore
    // starts with at least two cards and never divides by zero.
    if (onceMaxCount <= 1) {
        if (onceMaxCount == 1) wgis[idxList.front()]->itemSelect(false);
        idxList.clear();
        lockButtons(false);
        return;
    }
    if (gameObject()->activeInHierarchy()) roulette_ = StartCoroutine(SelectAni());
}

void WinRewardWindow::step(bool forward) {
    curIdx += forward ? 1 : -1;
}

// Speeds up until the interval is down to minIntervalTime, then slows down. Once allTime has
// passed, the highlight stops at the first card whose itemSelect(false) returns true.
engine::Routine WinRewardWindow::SelectAni() {
    curIdx = 0;
    curGrow = true;
    isGrowTime = false;
    durTime = 0;
    isBreak = false;
    float interval = maxIntervalTime;
    const int n = onceMaxCount;
    for (;;) {
        if (curIdx < 0 || curIdx >= static_cast<int>(idxList.size())) {
            idxList.clear();
            lockButtons(false);
            co_return;
        }
        engine::Ref<Card> card(wgis[idxList[curIdx]]);
        const bool highlighted = card && !card->isSelected;
        if (highlighted) {
            HelperGeneral::playUISound("ui_turntable_run", std::nullopt);
            if (card->selectObj) card->selectObj->SetActive(true);
        }
        // The interval may grow past maxIntervalTime, but the wait does not: 0.66 still waits 0.6
        // seconds.
        const float wait = std::min(interval, maxIntervalTime);
        co_await engine::WaitForSeconds{wait};
        // The card can disappear during the wait, so the reference is tested again before use.
        if (highlighted && card) {
            if (isBreak && card->itemSelect(false)) {
                idxList.clear();
                lockButtons(false);
                co_return;
            }
            if (card->selectObj) card->selectObj->SetActive(false);
        }
        // Adds up the requested waits, not measured time.
        durTime += wait;
        if (durTime >= allTime) isBreak = true;
        // If no card has accepted the reward by now, the window closes itself instead of spinning
        // on.
        if (durTime >= stopWindowTime) {
            if (RoomCaster::instance) RoomCaster::instance->isShowWinReward = false;
            UIManager::UIMCloseWindow(windowName(), true, false);
            co_return;
        }
        // With changeSpeed 0.5 and five cards a step changes the interval by a tenth: 0.6, 0.54,
        // 0.486 and so on.
        const float k = std::clamp(changeSpeed, 0.0f, 1.0f);
        if (isGrowTime) {
            interval += interval * k / n;
        } else if (interval <= minIntervalTime) {
            isGrowTime = true;
            interval += interval * k / n;
        } else {
            interval -= interval * k / n;
        }
        // With four cards the highlight runs 0, 1, 2, 3 and then starts at 0 again; with isReverse
        // it turns at the ends and goes 3, 2, 1, 0.
        if (curIdx > 0 && curIdx < n - 1) {
            step(curGrow);
        } else if (isReverse) {
            curGrow = curIdx == 0;
            step(curGrow);
        } else if (curIdx == n - 1) {
            curIdx = 0;
        } else {
            step(true);
        }
    }
}

void WinRewardWindow::describe(engine::TypeBuilder<WinRewardWindow>& t) {
    t.inherit<Window>()
        .field("itemPanelIP", &WinRewardWindow::itemPanelIP)
        .field("againBtn", &WinRewardWindow::againBtn)
        .field("allBtn", &WinRewardWindow::allBtn)
        .field("continueBtn", &WinRewardWindow::continueBtn)
        .field("againBtnTx", &WinRewardWindow::againBtnTx)
        .field("allBtnTx", &WinRewardWindow::allBtnTx)
        .field("againBtnObj", &WinRewardWindow::againBtnObj)
        .field("allBtnObj", &WinRewardWindow::allBtnObj)
        .field("isReverse", &WinRewardWindow::isReverse)
        .method("AgainBtn", &WinRewardWindow::AgainBtn)
        .method("AllBtn", &WinRewardWindow::AllBtn)
        .method("ContinueBtn", &WinRewardWindow::ContinueBtn);
}

}  // namespace game
