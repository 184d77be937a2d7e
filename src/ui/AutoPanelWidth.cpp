/*
 * Moves a ScrollRect between page positions with coroutines. SetCount must fill the position table
 * before StarByIdx or AutoPlay can reach a page other than the start. The routines share `curHx`
 * and `curShow`, so a drag stops them all when it begins; when it ends, one routine eases to the
 * page and another waits to start the paging again.
 */
#include "ui/AutoPanelWidth.h"

#include <algorithm>
#include <cmath>

#include "core/Callback.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/ui/ScrollRect.h"

namespace game {
namespace {

// Adding and removing both build the callback here, so the two bind the same object and method.
Callback<int> selectOf(AutoPanelWidth* self) {
    return Callback<int>::bind(self, &AutoPanelWidth::onItemSelect);
}

}  // namespace

void AutoPanelWidth::describe(engine::TypeBuilder<AutoPanelWidth>& t) {
    t.field("autoPlay", &AutoPanelWidth::autoPlay)
        .field("movemis", &AutoPanelWidth::movemis)
        .field("automovespeed", &AutoPanelWidth::automovespeed)
        .method("SetCount", &AutoPanelWidth::SetCount)
        .method("StarByIdx", &AutoPanelWidth::StarByIdx)
        .method("AutoPlay", &AutoPanelWidth::AutoPlay)
        .method("InitPartValue", &AutoPanelWidth::InitPartValue)
        .method("Destroy", &AutoPanelWidth::Destroy);
}

engine::ui::ScrollRect* AutoPanelWidth::scroll() const {
    return GetComponent<engine::ui::ScrollRect>();
}

float AutoPanelWidth::position() const {
    auto* s = scroll();
    return s ? s->horizontalNormalizedPosition() : 0.0f;
}

void AutoPanelWidth::setPosition(float x) {
    if (auto* s = scroll()) s->setHorizontalNormalizedPosition(x);
}

// A page outside the table maps to 0, the start of the strip; this also covers indexes that arrive
// through the select event.
float AutoPanelWidth::pagePosition(int page) const {
    return page >= 0 && page < static_cast<int>(locPosList.size()) ? locPosList[page] : 0.0f;
}

void AutoPanelWidth::Start() {
    Messenger::AddListener(gameEventName(GameEvents::EVT_ITEM_SELECT), selectOf(this));
    subscribed_ = true;
}

// The flag lets this run twice, once by name and again from OnDestroy, without a second removal.
void AutoPanelWidth::Destroy() {
    if (subscribed_) Messenger::RemoveListener(gameEventName(GameEvents::EVT_ITEM_SELECT), selectOf(this));
    subscribed_ = false;
    StopAllCoroutines();
}

void AutoPanelWidth::SetCount(int n) {
    _count = n;
    // Five pages give a step of 0.25 and, counted from 0, the positions 0, 0.25, 0.5, 0.75 and 1.
    // A single page gets step 0, which avoids dividing by zero.
    spaceBtw = n - 1 >= 1 ? 1.0f / static_cast<float>(n - 1) : 0.0f;
    for (int i = 0; i < n; ++i) {
        locPosList.push_back(locPos);
        locPos += spaceBtw;
    }
}

void AutoPanelWidth::StarByIdx(int i) {
    curShow = i;
    setPosition(pagePosition(i));
    curHx = position();
}

void AutoPanelWidth::InitPartValue() {
    curHx = 0;
    curShow = 0;
    setPosition(0);
}

void AutoPanelWidth::AutoPlay() {
    if (autoPlay) StartCoroutine(paging());
}

engine::Routine AutoPanelWidth::paging() {
    co_await engine::WaitForSeconds{2.5};
    while (true) {
        if (++curShow >= _count) curShow = 0;
        const float x = pagePosition(curShow);
        // Each frame covers a share of the distance left: at 0.05, going from 0 to 0.25 moves
        // 0.0125 first, then 0.011875. For page 0 the target is not ahead, so the loop is skipped.
        while (x > curHx + movemis) {
            curHx += (x - curHx) * automovespeed;
            setPosition(curHx);
            co_await engine::WaitForEndOfFrame{};
        }
        if (curShow == 0) InitPartValue();  // back to the start rather than scrolling backwards
        co_await engine::WaitForSeconds{2.5};
    }
}

void AutoPanelWidth::OnEndDrag(engine::ui::PointerEventData&) {
    // Easing must start from where the drag left the strip. The drag itself does not change
    // `curShow`.
    curHx = position();
    StartCoroutine(easeToPage());
    StartCoroutine(resume());
}

engine::Routine AutoPanelWidth::easeToPage() {
    const float x = pagePosition(curShow);
    while (std::fabs(x - curHx) > movemis) {
        // The cap keeps a speed above 1 from overshooting the page.
        curHx += (x - curHx) * std::min(automovespeed, 1.0f);
        setPosition(curHx);
        co_await engine::NextFrame{};
    }
    // The loop stops just short of the page, while resume tests for equality, so the exact value
    // is set here.
    curHx = x;
    setPosition(x);
}

engine::Routine AutoPanelWidth::resume() {
    while (true) {
        co_await engine::WaitForSeconds{0.5};
        if (position() == pagePosition(curShow)) {
            AutoPlay();
            co_return;
        }
    }
}

void AutoPanelWidth::Update() {
    if (position() > 1.01f) setPosition(0);
}

}  // namespace game
