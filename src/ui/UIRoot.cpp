/*
 * Registers one persistent UI root and answers size questions for the rest of the UI. UIInit
 * records the screen size that later scaling starts from, so it has to run before
 * setScreenResource or a raised `imp`. The size queries read the screen on each call and so follow
 * a resolution change.
 */
#include "ui/UIRoot.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

engine::Ref<UIRoot> registeredRoot;

}  // namespace

UIRoot* UIRoot::instance() {
    return registeredRoot.get();
}

// A second root logs an error and stays unregistered: its Update then does nothing and its
// OnDestroy leaves the first root's registration alone.
void UIRoot::Awake() {
    if (registeredRoot) {
        engine::Debug::LogError("UIRoot have exist");
        return;
    }
    engine::Object::DontDestroyOnLoad(gameObject());
    eventSystem = &engine::ui::EventSystem::current();
    registeredRoot = this;
    registered_ = true;
}

void UIRoot::OnDestroy() {
    if (registered_) registeredRoot = nullptr;
}

// `imp` works as a one-shot request: set it with resSize, and the next Update applies the scale
// once and clears it.
void UIRoot::Update() {
    if (!registered_ || !imp) return;
    imp = false;
    setScreenResource(resSize);
}

void UIRoot::UIInit() {
    engine::Debug::Log("UIInit start");
    defaultScreenResource = {engine::Screen::width(), engine::Screen::height()};
    for (const auto& r : engine::Screen::resolutions())
        engine::Debug::Log(fmt::format("-------======> Res: {0} x {1}", r.width, r.height));
    engine::Debug::Log("UIInit finished");
}

void UIRoot::setScreenResource(float size) {
    // Rounded: a fractional product must not become a resolution of 0.
    const int w = static_cast<int>(std::lround(defaultScreenResource.x * size));
    // With a start height of 1080, a size of 0.75 gives 810, and 0.333 gives 359.64, rounded to
    // 360.
    const int h = static_cast<int>(std::lround(defaultScreenResource.y * size));
    engine::Screen::SetResolution(w, h, true);
}

// Reference units per screen pixel on each axis: a 1920x1080 reference on a 1280x720 screen gives
// 1.5 and 1.5. Without a scaler it is 1.
glm::vec2 UIRoot::PixelRatio() const {
    if (!UIResolution) return {1, 1};
    return UIResolution->referenceResolution / glm::vec2(engine::Screen::width(), engine::Screen::height());
}

// The screen in reference units. With a 1920x1080 reference on a 2400x1080 screen, a match of
// exactly 1 keeps the height and gives 2400x1080; any other match keeps the width and gives
// 1920x864.
glm::vec2 UIRoot::ScreenSize() const {
    if (!UIResolution) return {engine::Screen::width(), engine::Screen::height()};
    const glm::vec2 ref = UIResolution->referenceResolution;
    const float aspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    if (UIResolution->matchWidthOrHeight == 1.0f) return {ref.y * aspect, ref.y};
    return {ref.x, ref.x / aspect};
}

glm::vec2 UIRoot::gameScreenSize() const {
    return panelTrans ? panelTrans->rect().size() : glm::vec2(0, 0);
}

void UIRoot::describe(engine::TypeBuilder<UIRoot>& t) {
    t.field("uiCanvas", &UIRoot::uiCanvas)
        .field("childCanvasObj", &UIRoot::childCanvasObj)
        .field("graphicRaycaster", &UIRoot::graphicRaycaster)
        .field("UIResolution", &UIRoot::UIResolution)
        .field("panelTrans", &UIRoot::panelTrans)
        .field("resSize", &UIRoot::resSize)
        .field("imp", &UIRoot::imp)
        .method("UIInit", &UIRoot::UIInit)
        .method("setScreenResource", &UIRoot::setScreenResource);
}

}  // namespace game
