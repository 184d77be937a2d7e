#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class ScrollRect;
}

namespace game {

// A horizontal banner strip of pages that pages by itself every 2.5 s, eases to the page after a
// drag, and jumps back to the start after the last page.
class AutoPanelWidth : public engine::Component,
                       public engine::ui::IBeginDragHandler,
                       public engine::ui::IEndDragHandler {
public:
    float spaceBtw = 0;
    float locPos = 0;
    std::vector<float> locPosList;
    float curHx = 0;
    int curShow = 0;
    float movemis = 0.0001f;
    float automovespeed = 0.05f;
    int _count = 0;
    bool autoPlay = false;

    void SetCount(int n);
    void StarByIdx(int i);
    void AutoPlay();
    void InitPartValue();
    void Destroy();
    void onItemSelect(int index) { curShow = index; }

    void Start() override;
    void OnDestroy() override { Destroy(); }
    void Update() override;
    void OnBeginDrag(engine::ui::PointerEventData&) override { StopAllCoroutines(); }
    void OnEndDrag(engine::ui::PointerEventData&) override;

    static void describe(engine::TypeBuilder<AutoPanelWidth>& t);

private:
    engine::ui::ScrollRect* scroll() const;
    float pagePosition(int page) const;
    float position() const;
    void setPosition(float x);
    engine::Routine paging();
    engine::Routine easeToPage();
    engine::Routine resume();
    bool subscribed_ = false;
};

}  // namespace game
