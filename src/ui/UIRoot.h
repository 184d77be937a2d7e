#pragma once
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Canvas;
class CanvasScaler;
class EventSystem;
class GraphicRaycaster;
class RectTransform;
}  // namespace engine::ui

namespace game {

// The persistent root of the UI: keeps the screen resolution found at start and scales it on request.
class UIRoot : public engine::Component {
public:
    static UIRoot* instance();

    engine::Ref<engine::ui::Canvas> uiCanvas;
    // A full-screen canvas, inactive until something catches clicks anywhere on it.
    engine::Ref<engine::GameObject> childCanvasObj;
    engine::ui::EventSystem* eventSystem = nullptr;  // the engine's, taken when the root wakes
    engine::Ref<engine::ui::GraphicRaycaster> graphicRaycaster;
    engine::Ref<engine::ui::CanvasScaler> UIResolution;
    engine::Ref<engine::ui::RectTransform> panelTrans;
    bool imp = false;
    float resSize = 1;
    glm::vec2 defaultScreenResource{0, 0};

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void UIInit();
    // The start resolution times `size`, rounded to whole pixels.
    void setScreenResource(float size);
    glm::vec2 PixelRatio() const;
    glm::vec2 ScreenSize() const;
    // The size of the panels' area; zero without one.
    glm::vec2 gameScreenSize() const;

    static void describe(engine::TypeBuilder<UIRoot>& t);

private:
    bool registered_ = false;
};

}  // namespace game
