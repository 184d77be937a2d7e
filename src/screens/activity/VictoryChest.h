#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/MTweenRunner.h"
#include "ui/TweenVector3.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// A chest on a screen that fills with the progress of the configured quest, pulses once the quest is
// complete and claims its reward when tapped.
class VictoryChest : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> victoryChestProcessSlider;
    engine::Ref<engine::ui::Text> victoryChestProcessObj;
    engine::Ref<engine::GameObject> victoryChestProcessPart, victoryChestFinishedPart;
    engine::Ref<engine::Transform> victoryChestHightLightImg;
    MTweenRunner<TweenVector3> chestBoxAnimation;
    TweenVector3 scaleTw;

    VictoryChest();
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void initVictoryChest();
    void msgRefreshVictoryChest(std::int32_t current, std::int32_t maximum);
    void onScaleChanged(glm::vec3 scale, float percent);
    void onClickVictoryChest();

    static void describe(engine::TypeBuilder<VictoryChest>& t);

private:
    Callback<> questUpdate_;
    bool restart_ = false;
    bool pulsing_ = false;
};

}  // namespace game
