#pragma once
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "services/social/SocialUserData.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
}

namespace game {

class ItemPanel;
class LuaUICacheObject;

// The network friends who play the game and are online now, to invite. The opener may hand a scene
// object as "lockRoot", shown again when the window is left.
class InviteFriendWindow : public Window {
public:
    static constexpr const char* kWindowName = "InviteFriendWindow";

    engine::Ref<engine::GameObject> lockRootObj;
    engine::Ref<ItemPanel> Items;

    // The friends of `installed` who are online and not in a battle, in their order.
    static std::vector<SocialUserData> invitable(const std::vector<SocialUserData>& installed);

    void open(const WindowParams* params) override;
    void uirefresh();
    void exitButton();

    static void describe(engine::TypeBuilder<InviteFriendWindow>& t);
};

// A script-driven pane: requires the module "Controller.InviteFriendPart" when made and refreshes its
// script part with `initparttype` before its first frame.
class InviteFriendPart : public engine::Component {
public:
    static constexpr const char* kModule = "Controller.InviteFriendPart";

    engine::Ref<LuaUICacheObject> luapart;
    std::string initparttype;

    void Awake() override;
    void Start() override;

    static void describe(engine::TypeBuilder<InviteFriendPart>& t);
};

}  // namespace game
