#pragma once
#include <cstdint>
#include <string>

#include <glm/vec4.hpp>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/CDComponent.h"

namespace engine {
class GameObject;
}

namespace game {

// The UI marker of one capture point: a background, the point's name and a ring that fills in the new
// owner's colour when the point changes hands; blue for the player's team, red for another, white for
// nobody. Unless told otherwise it also tints the point's capture area in the level.
class CaptureMiniPoint : public engine::Component {
public:
    static constexpr glm::vec4 redColor{239.0f / 255.0f, 34.0f / 255.0f, 31.0f / 255.0f, 1.0f};
    static constexpr glm::vec4 blueColor{11.0f / 255.0f, 1.0f, 1.0f, 1.0f};
    static constexpr float kRingSeconds = 0.5f;

    std::string curCaptureId;
    engine::Ref<engine::ui::Image> pointBg;
    engine::Ref<engine::GameObject> rootObj;
    engine::Ref<engine::ui::Text> captureNameObj;
    bool isCloseFlagPoint = false;
    engine::Ref<CDComponent> cdObj;
    bool _isInit = false;
    glm::vec4 curPointColor{1.0f};

    CaptureMiniPoint();
    void OnDestroy() override;

    // Only the first call takes effect: the marker keeps the first point it is given.
    void onInit(const std::string& captureId, const std::string& captureName, bool closeFlagPoint);
    void onFini();
    void msgUpdateCaptureMinimap(std::string id, std::int64_t teamId, std::string cName, bool animation);

    static void describe(engine::TypeBuilder<CaptureMiniPoint>& t) {
        t.field("pointBg", &CaptureMiniPoint::pointBg)
            .field("rootObj", &CaptureMiniPoint::rootObj)
            .field("captureNameObj", &CaptureMiniPoint::captureNameObj)
            .field("isCloseFlagPoint", &CaptureMiniPoint::isCloseFlagPoint)
            .field("cdObj", &CaptureMiniPoint::cdObj);
    }

protected:
    bool receivesFrameCallbacks() const override { return false; }

private:
    void ringFilled();

    Callback<std::string, std::int64_t, std::string, bool> update_;
    bool listening_ = false;
};

}  // namespace game
