#pragma once
#include <glm/vec3.hpp>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// A newly reached score band: its icon fades in with a sound, shrinks a little with a second sound,
// and its name appears. The garage opens it with "rankId", the band id.
class RankLvupWindow : public Window {
public:
    static constexpr const char* kName = "RankLvupWindow";
    static constexpr float kFadeSeconds = 0.5f, kScaleSeconds = 0.15f, kScaleTo = 0.8f;

    engine::Ref<engine::ui::Image> rankLvupImg;
    engine::Ref<engine::GameObject> rankLvupImgParticle;
    engine::Ref<engine::ui::Text> rankName1;
    bool isRankLvupFinished = false;

    void open(const WindowParams* params) override;
    void Start() override { onPlayRankLvupMove(); }
    // Starts the sequence unless it runs or ran already.
    void onPlayRankLvupMove();
    void onScaleChanged(glm::vec3 scale, float progress);
    void onClickClose();
    bool sequenceStarted() const { return started_; }

    static void describe(engine::TypeBuilder<RankLvupWindow>& t);

private:
    engine::Routine sequence();
    void setAlpha(float alpha);
    bool started_ = false;
};

}  // namespace game
