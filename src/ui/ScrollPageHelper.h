#pragma once
#include "engine/Component.h"
#include "engine/EventBinding.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/MFloatTween.h"
#include "ui/MTweenRunner.h"

namespace engine::ui {
class ScrollRect;
}

namespace game {

// Snaps a horizontal scroll view to whole pages (the content's children) with a tween, and tells its
// listeners the page once per change.
class ScrollPageHelper : public engine::Component {
public:
    engine::Ref<engine::ui::ScrollRect> scrollRectObj;
    float maxScrollTime = 0.8f;
    float minScrollTime = 0.1f;
    float sensitivityValue = 0;
    engine::EventBinding m_onChangedPage;  // the page index as an int
    MFloatTween tweenValue;
    MTweenRunner<MFloatTween> tweenRunner;
    int curIdx = 0;

    engine::EventBinding& onChangedPage() { return m_onChangedPage; }

    void onNextPage() { onScrollMoveTo(curIdx + 1, true); }
    void onPrePage() { onScrollMoveTo(curIdx - 1, true); }
    void onScrollMoveTo(int page, bool animate);
    void onScrollDragBegin() { tweenRunner.StopTween(); }
    void onScrollDragEnd() { onFitPos(); }
    void onFitPos();

    void Start() override;
    void OnDestroy() override { m_onChangedPage.RemoveAllListeners(); }

    static void describe(engine::TypeBuilder<ScrollPageHelper>& t);

private:
    int pageCount() const;
    float pageStep() const;
    void onTween(float value, float percentage);

    bool pageReported_ = true;
};

}  // namespace game
