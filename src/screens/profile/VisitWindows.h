#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "net/PlayerModules.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {
namespace protocol {
class Driver;
class User;
}  // namespace protocol

class VisitDriverItem;

// Which driver slots stay locked for a player: slot k opens at level `userLv[k]`, or without that
// level at VIP `vipLv[k]` when that is 1 or more. A VIP array shorter than the level array gives the
// missing slots no VIP unlock.
std::vector<bool> driverSlotLocks(const std::vector<std::int32_t>& userLv,
                                  const std::vector<std::int32_t>& vipLv, std::int32_t lv, std::int32_t vip);

// What both visit windows share: the watched player, the follow button and the closing announcement.
class VisitWindowBase : public Window {
public:
    std::shared_ptr<protocol::User> watchUser;
    engine::Ref<engine::ui::Text> name, score, lv, focusText;
    engine::Ref<engine::ui::Image> flag, selfRankInIcon, VipPart;
    std::string DefalutIconSprite, DisableIconSprite;
    engine::Ref<engine::ui::Button> UIFocusBtn;
    engine::Ref<engine::GameObject> UIFocusBtnObj;

    VisitWindowBase() { WindowLevel = 25; }
    void Awake() override { WindowLevel = 25; }
    void noChangeShow() override {}
    void NochangeOpenOther(engine::GameObject*) override {}
    void ChangeShowHigh() override { playAnimation(AnimatNameIn); }
    void ChangeShowEqual() override { playAnimation(AnimatNameIn); }
    void ChangeOpenOtherHigh(engine::GameObject*) override { playAnimation(AnimatNameHid); }
    void ChangeOpenOtherEqual(engine::GameObject*) override { playAnimation(AnimatNameHid); }
    void CloseAnimationFinished() override;

    // Follows the watched player, or asks before unfollowing; nothing for user 0.
    void FocusBtn();

    template <class T>
    static void describeBase(engine::TypeBuilder<T>& t) {
        t.template inherit<Window>()
            .field("name", &T::name)
            .field("score", &T::score)
            .field("lv", &T::lv)
            .field("focusText", &T::focusText)
            .field("flag", &T::flag)
            .field("selfRankInIcon", &T::selfRankInIcon)
            .field("VipPart", &T::VipPart)
            .field("DefalutIconSprite", &T::DefalutIconSprite)
            .field("DisableIconSprite", &T::DisableIconSprite)
            .field("UIFocusBtn", &T::UIFocusBtn)
            .field("UIFocusBtnObj", &T::UIFocusBtnObj)
            .method("FocusBtn", &T::FocusBtn)
            .method("CloseBtn", &T::CloseBtn);
    }
    virtual void CloseBtn() = 0;

protected:
    bool followed() const;
    bool self() const;
    // The follow button's face: the followed look (white text, no shadow) or the inviting one.
    void showFollow(bool isFollowed, const char* onKey, const char* offKey);
    void closeWindow();
    // The base close with the zoom tween; the closing is announced once the window is gone.
    void closeAndAnnounce(bool playTween);

private:
    // The garage's try-on ends and the openers learn that "VisitMaxWindow" is gone.
    void announceClosed();
};

// The driver screen of a visit: name, score, level, VIP, flag, rank icon, portrait and the driver
// slots with their locks. It fills itself when its opening animation ends.
class VisitMaxWindow : public VisitWindowBase {
public:
    Records<protocol::Driver> watchDriver;
    std::vector<engine::Ref<VisitDriverItem>> driverItems;
    std::vector<engine::Ref<engine::GameObject>> driverItemsLock;
    engine::Ref<engine::GameObject> depLineObj, driverLineObj;
    engine::Ref<engine::ui::Text> OtherVipCount;
    engine::Ref<engine::ui::Image> icon;

    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void justShow() override {}
    void justHidden(engine::GameObject*) override {}
    void OpenAnimationFinished() override { AniFinishedCall(); }

    void AniFinishedCall();
    void updateWatchUserInfo();
    void updateWatchDriverInfo();
    void FocusUpdate();
    void CloseBtn() override;

    static void describe(engine::TypeBuilder<VisitMaxWindow>& t);
};

// The full visit screen: id, name, sign, level, ranks, statistics, tanks, VIP, flag, legion with its
// gold cup, skin, the follow button with its pending state, a duel and the military ranks.
class VisitWindowNew : public VisitWindowBase {
public:
    engine::Ref<engine::ui::Text> UserId, UserSign, attack, TankCount, MilitaryText, RankName,
        FightTotalLabel, FightKillLabel, FightAssistsLabel, FightHelpkilldLabel, FightAceLabel,
        FightFireLabel, LegionNameLabel, teamgoldcupcount;
    engine::Ref<engine::ui::Image> Military, maxRankInIcon, LegionIcon, skinBg, teamgoldcupicon;
    std::string LegionDefaultSprite;
    engine::Ref<engine::GameObject> UIHasfocusbtnobj;

    VisitWindowNew();
    void open(const WindowParams* params) override;
    void close(bool playTween) override;

    void updateWatchUserInfo();
    void FocusUpdate();
    void skinUpdate();
    void lookLegion();
    void lookLegionres();
    void PKBtn();
    void MilitaryInfo();
    void CloseBtn() override;

    static void describe(engine::TypeBuilder<VisitWindowNew>& t);

private:
    void listen(bool on);
    bool listening_ = false;
};

}  // namespace game
