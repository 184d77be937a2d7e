#pragma once
#include <any>
#include <cstdint>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "services/social/SocialUserData.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class PortraitIcon;

// A network friend who plays the game, as the invite list shows him: portrait, name, level and an
// invite button that sends the network's invitation to him.
class InvitefriendItem2 : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Panel/InvitefriendItem2";

    engine::Ref<PortraitIcon> icon;
    engine::Ref<engine::ui::Text> name, lv;
    // The invite button and its label.
    engine::Ref<engine::ui::Button> InviteBtn;
    engine::Ref<engine::ui::Text> objName;
    SocialUserData sudData_;

    void objEnable() override;
    // A SocialUserData.
    void itemRefresh(const std::any& value) override;
    void InviteButton();

    static void describe(engine::TypeBuilder<InvitefriendItem2>& t);

protected:
    void showInvite(bool sent);
    std::int64_t userId() const;
};

// The invite row that also shows the friend's flag, fighting strength and online state, and follows
// the state while it is shown.
class InvitefriendItem : public InvitefriendItem2 {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Panel/InvitefriendItem";

    engine::Ref<engine::ui::Image> flag, lightBg, notice;
    engine::Ref<engine::ui::Text> score;
    // The state marker's colours.
    glm::vec4 offline{0.55f, 0.55f, 0.55f, 1}, online{0.2f, 0.85f, 0.3f, 1}, battle{0.9f, 0.2f, 0.2f, 1};

    InvitefriendItem();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void itemRefresh(const std::any& value) override;

    void msgPlayerStateRefleshOnline(std::int64_t id, bool isOnline);
    void msgPlayerStateRefleshInRoom(std::int64_t id, bool isOnline, bool inBattle);
    void playerStateReflesh(std::int64_t id, bool isOnline, bool inBattle);

    static void describe(engine::TypeBuilder<InvitefriendItem>& t);

private:
    void listen(bool on);

    Callback<std::int64_t, bool> onlineChanged_;
    Callback<std::int64_t, bool, bool> roomChanged_;
    bool listening_ = false;
};

}  // namespace game
