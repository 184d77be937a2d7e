#pragma once
#include <string>

#include "core/Callback.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace game {

// The garage level's controller of the wall and camera animations: the doors open when the garage is
// entered, and the tank preview moves the camera.
class SceneGarage : public engine::Component {
public:
    enum class AnimationState { IDLE = 0, OPEN = 1, CLOSE = 2 };

    engine::Ref<engine::Animator> wallAnimator;
    engine::Ref<engine::Animator> cameraAnimator;
    AnimationState curState = AnimationState::CLOSE;
    float startTime = 0;  // game clock when the garage last closed
    bool isInit = false;

    SceneGarage();
    void Start() override;
    void OnDestroy() override;

    void tmrWaitOpen();
    // Type "Camera" plays the key on the camera, "Wall" on the wall; any other type plays nothing.
    void msgSceneAnimation(std::string animationKey, std::string animatype);
    void msgPlayerPDUpdateStart();
    void msgPlayerPDUpdateFinish();

    static void describe(engine::TypeBuilder<SceneGarage>& t) {
        t.field("wallAnimator", &SceneGarage::wallAnimator)
            .field("cameraAnimator", &SceneGarage::cameraAnimator)
            .method("tmrWaitOpen", &SceneGarage::tmrWaitOpen)
            .method("msgPlayerPDUpdateStart", &SceneGarage::msgPlayerPDUpdateStart)
            .method("msgPlayerPDUpdateFinish", &SceneGarage::msgPlayerPDUpdateFinish);
    }

private:
    void listen(bool on);
    static void play(engine::Animator* animator, const std::string& clip);

    Callback<std::string, std::string> animation_;
    Callback<> enterScene_;
    bool listening_ = false;
};

}  // namespace game
