#pragma once
#include <string>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

// Opens the team lobby for a member whose team the team service recorded (EVT_WINDOW_NAME_OPEN with
// "FormTeamWindow"), wherever the player is; the garage opens it itself while it shows.
class FormTeamOpener : public engine::Component {
public:
    FormTeamOpener();
    void Awake() override;
    void OnDestroy() override;
    void onWindowNameOpen(const std::string& name);

    static void describe(engine::TypeBuilder<FormTeamOpener>&) {}

private:
    Callback<std::string> open_;
    bool listening_ = false;
};

}  // namespace game
