/*
 * Spreads the content's children evenly over the scroll range 0 to 1 and keeps curIdx as the
 * current page. Moves go through onScrollMoveTo, which jumps or starts a tween; onTween applies
 * each tween value and reports the page at the end. onFitPos picks the page to settle on from the
 * present position.
 */
#include "ui/ScrollPageHelper.h"

#include <algorithm>
#include <cmath>

#include "core/Logger.h"
#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void ScrollPageHelper::describe(engine::TypeBuilder<ScrollPageHelper>& t) {
    t.field("scrollRectObj", &ScrollPageHelper::scrollRectObj)
        .field("maxScrollTime", &ScrollPageHelper::maxScrollTime)
        .field("minScrollTime", &ScrollPageHelper::minScrollTime)
        .field("sensitivityValue", &ScrollPageHelper::sensitivityValue)
        .field("m_onChangedPage", &ScrollPageHelper::m_onChangedPage)
        .method("onNextPage", &ScrollPageHelper::onNextPage)
        .method("onPrePage", &ScrollPageHelper::onPrePage)
        .method("onScrollDragBegin", &ScrollPageHelper::onScrollDragBegin)
        .method("onScrollDragEnd", &ScrollPageHelper::onScrollDragEnd)
        .method("onFitPos", &ScrollPageHelper::onFitPos);
}

void ScrollPageHelper::Start() {
    if (!scrollRectObj) Logger::LogFormat("Miss Component {0}", "ScrollRect", "red");
    curIdx = 0;
    // Listeners added before Start are dropped here, so they must be added afterwards.
    m_onChangedPage.RemoveAllListeners();
    tweenValue = MFloatTween();
    tweenValue.AddOnChangedCallback([this](float v, float p) { onTween(v, p); });
    tweenRunner.Init(this);
}

int ScrollPageHelper::pageCount() const {
    auto* scr = scrollRectObj.get();
    return scr && scr->content() ? scr->content()->transform()->childCount() : 0;
}

// A single page (or none) has no step: every page sits at 0.
float ScrollPageHelper::pageStep() const {
    const int n = pageCount();
    return n > 1 ? 1.0f / static_cast<float>(n - 1) : 0.0f;
}

void ScrollPageHelper::onScrollMoveTo(int page, bool animate) {
    // Out-of-range pages are clamped, and an empty list gives 0. curIdx changes at once, before
    // any animation ends.
    curIdx = std::clamp(page, 0, std::max(0, pageCount() - 1));
    // A tween still running would overwrite the new position.
    tweenRunner.StopTween();
    auto* scr = scrollRectObj.get();
    if (!scr) return;
    // With 5 pages the step is 0.25, so page 3 sits at 0.75.
    const float target = pageStep() * static_cast<float>(curIdx);
    if (!animate) {
        scr->setHorizontalNormalizedPosition(target);
        m_onChangedPage.Invoke(curIdx);
        return;
    }
    const float start = scr->horizontalNormalizedPosition();
    tweenValue.m_StartValue = start;
    tweenValue.m_TargetValue = target;
    // Time grows with distance, the full width taking maxScrollTime, but short moves last at least
    // minScrollTime.
    tweenValue.m_Duration = std::max(minScrollTime, std::fabs(target - start) * maxScrollTime);
    tweenValue.m_IgnoreTimeScale = false;
    // Reset before the tween starts, so this move can report its page.
    pageReported_ = false;
    tweenRunner.StartTween(tweenValue);
}

void ScrollPageHelper::onTween(float value, float percentage) {
    if (auto* scr = scrollRectObj.get()) scr->setHorizontalNormalizedPosition(value);
    // The tween reports its end twice; listeners hear the page once.
    if (percentage == 1.0f && !pageReported_) {
        pageReported_ = true;
        m_onChangedPage.Invoke(curIdx);
    }
}

void ScrollPageHelper::onFitPos() {
    auto* scr = scrollRectObj.get();
    const float a = pageStep();
    // Also keeps the divisions by the step below from dividing by zero.
    if (!scr || a <= 0) {
        onScrollMoveTo(0, true);
        return;
    }
    // With 5 pages, sensitivity 0 and page 1 current: 0.35 gives k = 1, r = 0.10, so on to page 2;
    // 0.20 gives k = 0 and r / a = 0.8, so back to page 1; 0.10 gives 0.4, so page 0.
    const float p = scr->horizontalNormalizedPosition();
    int k = static_cast<int>(p / a);
    const float r = std::fmod(p, a);
    // A drag back past a border snaps back unless it went most of a page: the remainder is measured
    // in pages, so the rule holds for any page count.
    if (k < curIdx && r / a > 0.45f + 0.05f * sensitivityValue)
        ++k;
    else if (k == curIdx && r > 0.05f - 0.05f * sensitivityValue)
        ++k;
    // k can run one past the last page when dragged beyond the end; the clamp there catches it.
    onScrollMoveTo(k, true);
}

}  // namespace game
