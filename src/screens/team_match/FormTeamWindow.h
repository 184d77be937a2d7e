#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "services/social/PlayerItemData.h"
#include "ui/Window.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game::protocol {
class User;
}

namespace game {

class ItemPanel;
class formPropItem;
struct FormTeamData;

// The team lobby: the mode's title, one place per team seat, the leader's start or a member's ready
// button, the team chat preview and the invitation lists. The team itself lives in the team service;
// the window reads it, sends its requests through it and follows it by events.
class FormTeamWindow : public Window {
public:
    static constexpr const char* kSlotPrefab = "Prefab/UI/Panel/FormTeamItem1";
    static constexpr const char* kPlayerPrefab = "Prefab/UI/Panel/PlayerItem";
    static constexpr const char* kShelfPrefab = "Prefab/UI/Panel/FormTeamItem2";

    engine::Ref<ItemPanel> formpanel, playerListPanel, itempanel;
    engine::Ref<engine::ui::Image> weaponImg, superImg;
    engine::Ref<engine::ui::Text> weaponTx, superTx;
    std::vector<engine::Ref<formPropItem>> curItemList, curItemList2;
    engine::Ref<engine::ui::Text> friendTitle, battleBtnTx, Addexptext, showChatTx, showChat2Tx, leText,
        fText, pText, fbText;
    engine::Ref<engine::GameObject> NoticeObj, LegionTipObj, relationPart, inviteBtnTrans, Addexpobj,
        inviteWindow, BgWindow, GotoUseItemWindow, GotoInviteWindow, tabLegion, tabFriend, tabPlayer,
        tabFacebook, resLoadingObj;
    engine::Ref<engine::ui::Image> leIsonIcon, fIsonIcon, pIsonIcon, fbIsonIcon;
    std::string isonSprite, UnonSprite;

    bool isHost = false;
    std::int32_t prepareID = 1;
    std::int32_t lastCount = 0;
    std::int32_t curlimitlv = 0;
    bool canDestroy = true;
    std::string curtip;
    enum class PlayerTab { Facebook = 0, Friend = 1, RoundRandom = 2, Legion = 4 };
    PlayerTab curSocialPlayerType = PlayerTab::Legion;
    bool isRequest = false;
    std::map<std::int64_t, std::int32_t> inviteTimeDic;
    std::vector<PlayerItemData> playerData, facebookData;

    FormTeamWindow();
    void Awake() override;

    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    bool onCancelTriggerFunc() override;
    void ChangeOpenOtherEqual(engine::GameObject* opening) override { ChangeOpenOtherHigh(opening); }
    void ChangeOpenOtherHigh(engine::GameObject*) override;
    void ChangeShowEqual() override { ChangeShowHigh(); }
    void ChangeShowHigh() override;
    void NochangeOpenOther(engine::GameObject*) override {}
    void noChangeShow() override {}

    void CloseBtn();
    void battleBtn();
    void UIRefresh();
    void FormPanelRefresh();
    void UpdateHost();
    void queuelistUpdate();
    void ShowHidLegionTip();
    void noticereadyAnimat();
    void noticereadyAnimatOver();
    void UpdateChatTeam();
    void openChatWindow();
    void playTabSound();

    // The invitation lists.
    void openInviteWindow();
    void ToggleTab(const std::string& key);
    void OnLineState();
    void msgFriendsUpdate(int kind);
    void playerListRefresh(const std::vector<std::shared_ptr<protocol::User>>& users);
    void friendListRefresh(bool isUpdateRefresh);
    void facebookListRefresh();
    void msgFacebooFriendUpdate();
    bool ToPanelBottom();
    bool ToPanelBottom2();
    void refreshLegionFriend();
    void addTime(std::int64_t id, std::int32_t time);
    void removeTime(std::int64_t id);
    std::int32_t getTime(std::int64_t id) const;
    void cleanTime(std::int64_t) { inviteTimeDic.clear(); }
    void GotoInvite() { openInviteWindow(); }

    // The battle-item shelf.
    void closeFriendPanel();
    void formPropSwitchPanel(const std::string& key);
    void ToggleItemTab(const std::string& key);
    void ItemPanelRefresh(const std::string& kind);
    void curItemImageRefreshByManual(const std::string& fightItemNo, bool isAdd, bool isIgnore);
    // The taken items shown in the slots: the weapon item in the first super-weapon slot, the others in
    // the ordinary slots in the order they were taken; the rest free.
    void refreshPropItem();
    engine::Routine activechange(bool isActive);

    // The member places as the slot list shows them: the leader first, then empty places up to half the
    // room's largest scene.
    static std::vector<FormTeamData> buildSlots();

    static void describe(engine::TypeBuilder<FormTeamWindow>& t);

private:
    void listen(bool on);
    void restartNotice();
    void syncReadyLabel();
    bool keepCandidate(std::int64_t id, std::int32_t level, bool excludeSelf) const;
    void fillPlayers(const std::vector<PlayerItemData>& rows, bool holdPosition);
    engine::Routine noticeready();

    Callback<> formList_, fightItems_, leaderChange_, stateUpdate_, legionUpdate_, facebookInit_;
    Callback<std::int64_t> chatTeam_, removeTime_;
    Callback<std::int64_t, std::int32_t> addTime_;
    Callback<std::int64_t, bool> readyChange_;
    Callback<int> friendList_;
    Callback<std::vector<std::shared_ptr<protocol::User>>> randomPlayers_;
    engine::RoutineHandle noticeready_;
};

}  // namespace game
