#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/friends/FriendDataInfo.h"
#include "screens/friends/FriendScreen.h"
#include "ui/ItemPanel.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class InputField;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ItemPanel;

// The full-screen friends window: players around (tab 1), friends (tab 2), linked network friends (tab
// 3) in one shared list, and a rewards tab (4). It holds no friend state of its own.
class FriendMaxWindow : public FriendScreen {
public:
    static constexpr const char* kWindowName = "FriendMaxWindow";

    engine::Ref<ItemPanel> MixItems, RewardsItems;
    engine::Ref<engine::ui::ScrollRect> mixScroll;
    engine::Ref<engine::ui::Image> Tip1, Tip2, Tip3, Tip4;
    engine::Ref<engine::ui::Text> Tip1Text, Tip2Text, Tip3Text, Tip4Text;
    std::string Bg, Fg;
    engine::Ref<engine::GameObject> Panel1Obj, Panel2Obj, Panel3Obj, Panel4Obj, facebookBtnObj;
    engine::Ref<engine::ui::Text> FriendLimitCountDes;
    engine::Ref<engine::GameObject> InviteBtn, Loading;

    std::int32_t CurTip = 0;
    SocialPlayerType itemtype = SocialPlayerType::Friend;
    bool isRequest = false;
    Users arounddata;
    std::vector<FriendDataInfo> ItemDatas;

    void open(const WindowParams* params) override;
    void noChangeShow() override {}
    void ChangeShowEqual() override;
    void NochangeOpenOther(engine::GameObject*) override {}

    void ChangTip(int tab);

    void friendListRefresh(int kind) override;
    void msgFacebooFriendUpdate() override;
    void playerListRefresh(const Users& users) override;
    void OnLineState() override;

    void RefreshGameFriend(bool hold);
    void RefreshAround();
    void RefreshFaceBook();

    static void describe(engine::TypeBuilder<FriendMaxWindow>& t);

private:
    // Shows tab 1-3's list kind and reloads it; `askNetwork` also asks the network for its friends.
    void reload(int tab, bool askNetwork);
    void loadFriends();
    void fbLoadDataAndCheckOnline(bool askNetwork);
    void fill(std::shared_ptr<PanelData> rows, bool hold);
};

}  // namespace game
