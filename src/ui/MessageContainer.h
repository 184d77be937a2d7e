#pragma once
#include <string>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
}

namespace game {

// Turns every EVT_UI_MESSAGE_POP of the current scene into a toast made from `msgPrefabObj`; each
// toast removes itself after its own delay, several may be alive at once.
class MessageContainer : public engine::Component {
public:
    engine::Ref<engine::GameObject> msgPrefabObj;

    void Start() override;
    void OnDestroy() override;
    void msgPush(const std::string& text);

    static void describe(engine::TypeBuilder<MessageContainer>& t) {
        t.field("msgPrefabObj", &MessageContainer::msgPrefabObj);
    }

private:
    Callback<std::string> listener_;
    bool listening_ = false;
};

}  // namespace game
