#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class InputField;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {
namespace protocol {
class Equip;
}

// The player's own profile: identity, season and military rank, battle statistics, tanks, legion,
// the sign edited in place and the personal and legion gold cups, with the ways to the name, photo,
// skin, military, country and legion windows.
class UserinfoWindow : public Window {
public:
    static constexpr const char* kName = "UserInfoMaxWindow";

    std::vector<std::shared_ptr<protocol::Equip>> alltanks;
    bool isgoldhid = false, islgoldhid = false;

    engine::Ref<engine::ui::Text> IDTx, userNameLabel, userLvLabel, scoreTx, rankNameTx, MilitaryName;
    engine::Ref<engine::ui::Text> FightTotalLabel, FightKillLabel, FightAssistsLabel, FightHelpkilldLabel,
        FightAceLabel, FightFireLabel, TankCount, FightCountTx, LegionNameLabel;
    engine::Ref<engine::ui::Text> goldcuptime, goldcupcount, teamgoldcuptime, teamgoldcupcount;
    engine::Ref<engine::ui::Image> city, rankImg, maxRankInIcon, MilitaryIcon, skinBg, LegionIcon, vipobj,
        goldcupicon, teamgoldcupicon;
    std::string LegionDefaultSprite;
    engine::Ref<engine::ui::InputField> SignTxt;

    UserinfoWindow() { WindowLevel = 25; }
    void Awake() override { WindowLevel = 25; }
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void noChangeShow() override {}
    void NochangeOpenOther(engine::GameObject*) override {}
    void ChangeShowHigh() override { playAnimation(AnimatNameIn); }
    void ChangeShowEqual() override { playAnimation(AnimatNameIn); }
    void ChangeOpenOtherHigh(engine::GameObject*) override { playAnimation(AnimatNameHid); }
    void ChangeOpenOtherEqual(engine::GameObject*) override { playAnimation(AnimatNameHid); }

    void uiwUpdateInfo();
    void msgPlayerNameChanged();
    void msgPlayerLevelChanged();
    void msgPlayerMilitaryChanged();
    void msgsigningupdate();
    void skinUpdate();
    void msgSocialLogin(std::string, bool) {}
    void msgSocialLogout() {}

    void CloseWindow();
    void OpenChangeName();
    void OpenUserIconWindow();
    void OpenSkinWindow();
    void OpenChangeCountryIcon();
    // The picker's choice (EVT_CREATE_CHANGE_COUNTRY): sent as a change of country under the same name.
    void countryPicked(std::string country);
    void OpenMilitaryInfoWindow();
    void OpenLegion();
    void LinkFB();
    void OutFB();
    void FBUIUpdate() {}

    // The sign field: cut to its weight limit while typed, sent when editing ends with a change.
    void textChange(std::string text);
    void ChangeSignIng(std::string text);

    // One step of the gold-cup countdowns (run every half second while the window is open).
    void goldcupStep();

    static void describe(engine::TypeBuilder<UserinfoWindow>& t);

private:
    void listen(bool on);
    engine::Routine Refrshgoldcup();
    void hidGoldcupMethod();
    void showFlag();
    bool listening_ = false;
    bool pickingCountry_ = false;  // the picker was opened here, not by the legion form
    engine::RoutineHandle goldcup_;
    std::int32_t goldTime_ = 0;
    bool isgoldtimeout_ = false, islgoldtimeout_ = false, goldDone_ = false;
};

}  // namespace game
