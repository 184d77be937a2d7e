/*
 * Declares a tabbed screen in which loading and drawing are separate steps. open and ChangTip
 * choose a tab and start its load, and the overridden handlers draw when answers arrive, guided by
 * CurTip and itemtype.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/friends/FriendDataInfo.h"
#include "screens/friends/FriendScreen.h"

namespace engine {
// Forward declarations are enough for the references below; the source file includes the full
// types where it uses them.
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

// The friends screen: linked network friends (tab 1), friends and gifts (tab 2), applicants and
// recommended players (tab 3). It holds no friend state; every list is rebuilt from the social services.
class FriendWindow : public FriendScreen {
public:
    static constexpr const char* kWindowName = "FriendWindow";

    engine::Ref<engine::ui::Image> Tip1, Tip2, Tip3;
    engine::Ref<engine::ui::Text> Tip1Text, Tip2Text, Tip3Text;
    // Handed to showTabs by tabLook, Fg before Bg; both are strings, so a swap would compile
    // unnoticed.
    std::string Bg, Fg;
    engine::Ref<engine::GameObject> Panel1Obj, Panel2Obj, Panel3Obj, facebookBtnObj;
    engine::Ref<ItemPanel> FaceBookItems, FacebookRewardItems, FriendItems, AddItems, ecommendItems;
    // The note shown in place of the recommended players while there are none.
    engine::Ref<engine::GameObject> ecommendEmpty;
    engine::Ref<engine::ui::ScrollRect> FaceBookScroll, FriendScroll, AddScroll, EcommendScroll;
    engine::Ref<engine::GameObject> FacebookLoginPart, FacebookUnLoginPart, InviteBtn, Loading;
    engine::Ref<engine::ui::Text> FacebookDesCount, FriendLimitCountDes, FriendSendRewardLimitCountDes,
        FriendacceptCountDes;

    // 0 means no tab chosen yet, so the first ChangTip to tab 1, 2 or 3 is not taken for a repeat.
    std::int32_t CurTip = 0;
    // The list in view; friendListRefresh and OnLineState act on it, and the rows are built with
    // it.
    SocialPlayerType itemtype = SocialPlayerType::Friend;
    // Zero until open reads them from the configuration.
    std::int32_t maxfriendcount = 0, maxacceptfriendcount = 0, maxfriendsendrewardcount = 0;
    // True from the moment missing records are asked for until a load finds the list clean; passed
    // to the item panel as hold.
    bool isRequest = false, isacceptrequest = false;
    // The last players received, unfiltered, so RefreshAround can filter them again when
    // friendships change.
    Users arounddata;
    // Copies of the rows last drawn by RefreshFaceBook or RefreshAround; each clears it first.
    std::vector<FriendDataInfo> ItemDatas;

    FriendWindow();
    void open(const WindowParams* params) override;
    void noChangeShow() override {}
    void ChangeShowEqual() override;
    void NochangeOpenOther(engine::GameObject*) override {}

    void ChangTip(int tab);
    void AcceptAll();
    void SendRewardAll();
    void LinkFB();

    void friendListRefresh(int kind) override;
    void msgFacebooFriendUpdate() override;
    void playerListRefresh(const Users& users) override;
    void OnLineState() override;
    // Not an override: it is reached through sendReward_ and from loadFriends.
    void SendRewardUpdate();

    void RefreshFaceBook();
    void RefreshGameFriend(bool hold);
    void RefreshAcceptFriend();
    void RefreshAround();

    static void describe(engine::TypeBuilder<FriendWindow>& t);

private:
    void listenMore(bool on) override;
    void UpdataRandomUser();
    void tabLook(int tab);
    void fbLoadDataAndCheckOnline(bool askNetwork);
    void loadFriends(bool writeCounters);
    void loadApplicants(bool writeCounters);
    void fetchMissing(const std::vector<std::string>& ids, std::int32_t kind);

    // Kept as a member so that listenMore removes the same callback it registered.
    Callback<> sendReward_;
};

}  // namespace game
