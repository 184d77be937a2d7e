#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/UIWidget.h"

namespace engine {
class GameObject;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class CaptureMiniPoint;

// The capture-mode panel: the mode's name, the own team's and the other team's score bars toward the
// mode's limit, and a marker for every capture point on the minimap and over the point on screen.
class BattleCaptureMod : public UIWidget {
public:
    engine::Ref<engine::ui::Text> modNameObj;
    engine::Ref<engine::ui::Slider> blueSlider, redSlider;
    engine::Ref<engine::ui::Text> blueCapturePercentObj, redCapturePercentObj;
    engine::Ref<CaptureMiniPoint> curCapturePointObj;
    int maxScore = 0;
    std::vector<engine::Ref<engine::GameObject>> screenCapturePoints;

    void init() override;
    void fini() override;
    void msgScoreChanged(std::int64_t teamId);
    void msgAreaTankCountChanged(std::int64_t, std::int32_t) {}
    // A bar's fill: the score over the limit, full past it; empty without a limit (no capture points).
    static float barFill(std::int32_t score, int maxScore);

    static void describe(engine::TypeBuilder<BattleCaptureMod>& t);

private:
    void makeMarkers(const std::vector<std::pair<std::string, glm::vec3>>& points);

    Callback<std::int64_t> score_;
    Callback<std::int64_t, std::int32_t> tanks_;
};

}  // namespace game
