#pragma once
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine {
class Animator;
class GameObject;
namespace ui {
class Slider;
class Text;
class Image;
}  // namespace ui
}  // namespace engine

namespace game {

class LuaCommonUI;

// The loading screen of every change into the garage or a battle: it closes the screens, passes
// through the empty level, loads the target level, runs the new frame's preload and shows one bar for
// both, tells the frame when the level is live and when everything is loaded, and goes with its door
// animation when the player has entered the scene. While it shows, no touch reaches any screen.
class LoadLevelPanel : public Window {
public:
    static constexpr const char* kTransitionLevel = "LoadLevel";

    engine::Ref<engine::ui::Slider> uiProccessObj;
    engine::Ref<engine::ui::Text> uiTextObj;
    engine::Ref<engine::ui::Text> uiLoadTextObj;
    engine::Ref<engine::ui::Image> loadingIcon;
    engine::Ref<engine::GameObject> processObj;
    engine::Ref<engine::ui::Text> waitOtherClientObj;
    std::vector<std::string> loadingAnimaIcons;  // sprite names of the small loading animation's frames
    engine::Ref<engine::ui::Image> loadAnimatIcon;
    engine::RoutineHandle loadingAnimationHandle;
    engine::Ref<engine::Animator> animator;  // plays the door state "OpenDoor" when the panel goes
    engine::Ref<LuaCommonUI> luacommon;      // the room card of a battle's loading; may be absent

    float progress = 0;
    float sceneProgress = 0;
    float preloadProgress = 0;
    bool showProcess = true;
    bool isshowprocess = true;
    bool isClose = false;
    std::string sceneId;
    bool isAllFinished = false;
    bool sceneReady = false;

    LoadLevelPanel();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void open(const WindowParams* params) override;
    void close(bool playTween) override;

    // The door animation's calls: the doors have closed over the screen, they start to open, they are open.
    void NewCloseDoorAnimaFinish();
    void NewOpenDoorAnimaStar();
    void cbLoadFinished();
    void CloseDoorAnimaFinish();
    // Whether a loading panel shows: from its opening until its doors have opened.
    static bool anyShowing() { return showing_ > 0; }

    static void describe(engine::TypeBuilder<LoadLevelPanel>& t);

private:
    engine::Routine loading();
    engine::Routine sceneLoad();
    // Pooled objects, cached materials, the runtime atlas and the bundles go, and a memory clean.
    void releaseResources();
    void showBar(float value);
    engine::Routine loadingAnimation();
    void stopLoadingAnimation();
    // A random picture of "loading.random.icon" on the large loading image; a dark one without it.
    void showLoadingPicture();
    void callRoomCard(const char* function);
    void setShowing(bool showing);

    static inline int showing_ = 0;
    bool counted_ = false;

    Callback<> enterScene_;
    Callback<std::string, bool> buildingInit_;
    bool listening_ = false;
    std::string levelLoading_;
};

}  // namespace game
