/*
 * Ties the toolkit's component classes to the names found in documents, turns prefab files into
 * live objects and composes the picture of the current screen. The registry filled by
 * registerTypes is handed in by the caller, while the other functions work on the current engine
 * or on the parent they are given. A screenshot is simply renderScreen written to a file, so both
 * show the same backdrop and canvases.
 */
#include "engine/ui/UiTypes.h"

#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/EngineError.h"
#include "engine/MissingComponent.h"
#include "engine/SceneDocument.h"
#include "engine/Screen.h"
#include "engine/TypeRegistry.h"
#include "engine/render/CameraView.h"
#include "engine/render/TopDownView.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

// The strings are what documents store, so changing one leaves existing documents naming an
// unknown type, whereas a C++ class can be renamed freely.
void registerTypes(TypeRegistry& types) {
    types.add<RectTransform>("RectTransform");
    types.add<Canvas>("Canvas");
    types.add<CanvasScaler>("CanvasScaler");
    types.add<GraphicRaycaster>("GraphicRaycaster");
    types.add<CanvasGroup>("CanvasGroup");
    types.add<Mask>("Mask");
    types.add<RectMask2D>("RectMask2D");
    types.add<LayoutElement>("LayoutElement");
    types.add<ContentSizeFitter>("ContentSizeFitter");
    types.add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    types.add<VerticalLayoutGroup>("VerticalLayoutGroup");
    types.add<GridLayoutGroup>("GridLayoutGroup");
    types.add<Image>("Image");
    types.add<RawImage>("RawImage");
    types.add<Text>("Text");
    types.add<Shadow>("Shadow");
    types.add<Outline>("Outline");
    types.add<Selectable>("Selectable");
    types.add<Button>("Button");
    types.add<Toggle>("Toggle");
    types.add<ToggleGroup>("ToggleGroup");
    types.add<Slider>("Slider");
    types.add<Scrollbar>("Scrollbar");
    types.add<ScrollRect>("ScrollRect");
    types.add<InputField>("InputField");
    types.add<EventTrigger>("EventTrigger");
    types.add<MissingComponent>("MissingComponent");
}

// Loading, building and activating share one try block, so an EngineError from any of them ends as
// a log line and null. Other exceptions reach the caller. Null also comes back, with no log line
// from here, when the file yields no roots. With several roots the caller gets the first one.
GameObject* instantiatePrefab(const std::string& file, Transform* parent) {
    try {
        // Activation is a separate step after the build, so an error while loading or building
        // stops before activate is called.
        auto staged = SceneDocument::loadPrefab(file).build(parent, SceneDocument::Unknown::Placeholder);
        auto roots = staged.activate();
        return roots.empty() ? nullptr : roots.front();
    } catch (const EngineError& e) {
        Debug::LogError(e.what());
        return nullptr;
    }
}

// Picks the backdrop in a fixed order: an active camera view wins, then the top-down level if it
// has colliders, then the UI alone. Both backdrops are rendered at the Screen size because
// renderOver expects a picture of exactly that size.
Bitmap renderScreen() {
    Engine& engine = Engine::current();
    if (const Camera* camera = CameraView::of(engine).camera())
        return UiSystem::current().renderOver(
            CameraView::of(engine).render(*camera, Screen::width(), Screen::height()));
    const TopDownView& view = TopDownView::of(engine);
    // With no level to show, render falls back to its default background, opaque black.
    if (!view.hasColliders()) return UiSystem::current().render();
    return UiSystem::current().renderOver(view.renderLevel(Screen::width(), Screen::height()));
}

bool writeScreenshot(const std::string& file) {
    return renderScreen().writePng(file);
}

}  // namespace engine::ui
