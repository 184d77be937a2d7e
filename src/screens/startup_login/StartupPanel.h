#pragma once
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine {
class AudioSource;
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

// The splash of the first scene: it sets the default audio volumes, then hands over to the login frame
// and removes itself. `showSplash` is the publisher splash, which waits for the terms first.
class StartupPanel : public Window {
public:
    static constexpr float kMinSplashSeconds = 3;
    static constexpr const char* kVolumeKeys[] = {"Audio_UI_Volume", "Audio_Effect_Volume",
                                                  "Audio_BG_Volume"};

    engine::Ref<engine::GameObject> logoObj;
    float AudioLength = kMinSplashSeconds;

    void Awake() override;
    void Start() override;
    void splashFinished();
    engine::Routine showSplash();
    void onLoginCallback(bool isSuccess);
    static std::string getSplashResPath() { return "Brevanto-splash-1136x640"; }

    static void describe(engine::TypeBuilder<StartupPanel>& t);
};

}  // namespace game
