#pragma once
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine::ui {
class CanvasScaler;
}

namespace game {

// The persistent root of the UI: keeps the screen resolution found at start and scales it on request.
class UIRoot : public engine::Component {
public:
    static UIRoot* instance();

    engine::Ref<engine::ui::CanvasScaler> UIResolution;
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

    static void describe(engine::TypeBuilder<UIRoot>& t);

private:
    bool registered_ = false;
};

}  // namespace game
