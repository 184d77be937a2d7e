#pragma once
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/InputUtils.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace game {

// The on-screen movement stick: a press on the touch area and its drags move the thumb up to
// `radius` pixels away from the origin, and the value handed out is that offset over `radius`.
// While enabled it is the stick the movement axes fall back to.
class UIJoystick : public engine::Component,
                   public IJoyStick,
                   public engine::ui::IPointerDownHandler,
                   public engine::ui::IDragHandler,
                   public engine::ui::IPointerUpHandler {
public:
    // OPT_LOCK: offsets from the thumb's rest point; OPT_FREE: from where the finger went down.
    enum class OPType { OPT_LOCK = 0, OPT_FREE = 1 };

    float radius = 2.0f;
    engine::Ref<engine::Transform> thumb;
    std::int64_t updateInterval = 100;  // ms between two refreshes of the value
    glm::vec2 position_{0.0f};
    engine::ui::RectTransform* mTrans_ = nullptr;
    glm::vec2 thumbStartPosition{0.0f};
    glm::vec2 touchPosition{0.0f};
    glm::vec2 touchStartPosition{0.0f};
    glm::vec2 lastPosition_{0.0f};
    OPType curOpType = OPType::OPT_FREE;
    // Epoch milliseconds in 64 bits: a float of that size cannot tell 100 ms apart.
    std::int64_t nextUpdateTime_ = 0;
    std::int64_t curTime = 0;
    std::int64_t diffTime = 0;

    glm::vec2 GetPosition() const { return position_; }
    glm::vec2 position() const override { return position_; }

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void _OnPointerUp(engine::ui::PointerEventData& e);
    void reset();
    static glm::vec2 ignoreZ(const glm::vec3& v) { return {v.x, v.y}; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    static void describe(engine::TypeBuilder<UIJoystick>& t);

private:
    void centre();
    // Takes the last offset as the value when the gate allows.
    void refresh();

    bool refreshPending_ = false;
};

}  // namespace game
