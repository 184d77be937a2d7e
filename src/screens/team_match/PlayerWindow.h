#pragma once
#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace game {

class ItemPanel;

// A list of invitable friends filled from the friend-list event: the followed friends as "Friend" rows.
class PlayerWindow : public engine::Component {
public:
    engine::Ref<ItemPanel> friendListPanel;

    PlayerWindow();
    void Awake() override;
    void OnDestroy() override { Destroy(); }
    void Destroy();
    // The event's friend-list kind; only the followed friends' list refills the rows.
    void friendListRefresh(int kind);
    void playerListRefresh() {}

    static void describe(engine::TypeBuilder<PlayerWindow>& t);

private:
    // With the type the social services broadcast, so the event bus accepts the subscription.
    Callback<int> friendList_;
    bool listening_ = false;
};

}  // namespace game
