#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

class LuaManager;

// Fires the scripts' frame events: "UpdateBeat" once per frame, "LateUpdateBeat" after the frame's
// updates and "FixedUpdateBeat" once per fixed step, each with the step's time in seconds.
class LuaLooper : public engine::Component {
public:
    void setManager(LuaManager* manager) { manager_ = manager; }

    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    void fire(const char* beat);
    engine::Ref<LuaManager> manager_;
};

}  // namespace game
