#pragma once
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/team_match/LobbyWindow.h"
#include "services/room_team/SceneMapInfo.h"

namespace game {

class ItemPanel;

// The duel window: the open duel rooms, as the mode choice last handed them to the room service, as
// scene cards in their position order.
class PkModMaxWindow : public LobbyWindow {
public:
    engine::Ref<ItemPanel> itemPanel;
    std::vector<SceneMapInfo> pkdatas;

    PkModMaxWindow();
    void Awake() override { WindowLevel = 25; }
    void open(const WindowParams* params) override;
    void close(bool playTween) override;

    void ActiveRefresh();
    void returnButton();
    void ClickPlaySound();
    void MakesureOverTimeEquip();
    void onClickFilter(const std::string&) {}

    static void describe(engine::TypeBuilder<PkModMaxWindow>& t);

private:
    Callback<> typeListUpdate_;
};

}  // namespace game
