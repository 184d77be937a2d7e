// The click catcher on the UI root's full-screen canvas, and the culling of UI graphics.
#include "engine/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "helpers/HelperGeneral.h"
#include "helpers/TankUtils.h"
#include "ui/UIRoot.h"

namespace game {
namespace {

// Null when there is no UI root or its canvas reference is empty; both callers then do nothing.
engine::GameObject* catcherCanvas() {
    UIRoot* root = UIRoot::instance();
    return root ? root->childCanvasObj.get() : nullptr;
}

}  // namespace

// The listener keeps its own copy of the callback, so the caller's may go out of scope. With an
// empty callback the canvas is still shown, and a click runs nothing.
void HelperGeneral::TriggerCanvasEvent(Callback<> cb) {
    engine::GameObject* canvas = catcherCanvas();
    if (!canvas) return;
    auto* trigger = canvas->AddComponent<engine::ui::EventTrigger>();
    trigger->entry(engine::ui::EventTriggerType::PointerClick).AddListener([cb](const engine::Argument&) {
        if (cb) cb();
    });
    canvas->SetActive(true);
}

// The canvas is hidden even when it carries no trigger, so this can be called without an earlier
// TriggerCanvasEvent.
void HelperGeneral::DestoryCanvasEvent() {
    engine::GameObject* canvas = catcherCanvas();
    if (!canvas) return;
    if (auto* trigger = canvas->GetComponent<engine::ui::EventTrigger>()) engine::Object::Destroy(trigger);
    canvas->SetActive(false);
}

void TankUtils::tkuSetCanvasRenderCull(engine::GameObject* go, bool isCull) {
    if (go) tkuSetCanvasRenderCull(go->GetComponentsInChildren<engine::ui::Graphic>(false), isCull);
}

// Null entries are skipped, and setCull is called only on a real change, so repeating a call with
// the same state touches no graphic.
void TankUtils::tkuSetCanvasRenderCull(const std::vector<engine::ui::Graphic*>& crMap, bool isCull) {
    for (engine::ui::Graphic* renderer : crMap)
        if (renderer && renderer->cull() != isCull) renderer->setCull(isCull);
}

}  // namespace game
