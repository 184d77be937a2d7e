#pragma once
#include <string>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

// Keeps its object's source at a base volume scaled by the background or the effects setting.
class AudioVolume : public engine::Component {
public:
    bool isBgAudio = false;
    float initVolume_ = 1.0f;

    void reset(float initVolume, bool isBg);
    void msgSettingChanged(std::string preferenceKey, float volume);

    void Start() override;
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<AudioVolume>& t) {
        t.field("isBgAudio", &AudioVolume::isBgAudio);
    }

private:
    Callback<std::string, float> listener_;
    bool listening_ = false;
};

}  // namespace game
