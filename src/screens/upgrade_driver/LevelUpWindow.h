#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "screens/upgrade_driver/PartPropertyComparison.h"
#include "ui/Window.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class ScrollRect;
}
namespace game::protocol {
class Equip;
class EquipPart;
}  // namespace game::protocol

namespace game {

class ItemPanel;
class PartUpgradeBlock;
class TextSP;

// The full-screen part level-up window: the owned tanks, the parts of the shown tank, the property
// comparison of the selected part, its upgrade block and the row of level icons. Opened by the scripts
// with the optional param "equipno" (a chassis or turret number; absent: the current tank).
class LevelUpWindow : public Window {
public:
    static constexpr const char* kName = "LevelUpWindow";
    static constexpr const char* kLvItem = "Prefab/UI/Panel/LvItem";

    engine::Ref<ItemPanel> RefreshHasTanks, PartsItemPanel, PropertyItemPanel, lvupItems;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::Animator> ContentAnimator, ContentAnimator2;
    engine::Ref<TextSP> fightcounttext;
    engine::Ref<PartUpgradeBlock> upgradeBlock;

    std::array<std::string, 2> refreshequips;
    std::shared_ptr<protocol::Equip> curEquip;
    int configlvstep = 5;
    std::string lastselectequippartid;
    int lastpartlv = -1;
    bool isneedwaithidlvupicon = false;
    float waittime = 1.2f;
    std::int64_t fightcount = 0;
    bool isneedrefreshnewequipinfo = false;
    std::string needrefreshnewequipno;
    float AddFieldViewCount = 0;
    PartPropertyComparison comparison;
    std::vector<bool> lvIcons;  // the level icons last drawn

    LevelUpWindow();
    void Awake() override;
    bool onCancelTriggerFunc() override;
    void open(const WindowParams* params) override;
    void update(const WindowParams* params) override;
    void close(bool playTween) override;
    void justShow() override;
    void ChangeShowHigh() override;
    void ChangeShowEqual() override { ChangeShowHigh(); }
    void justHidden(engine::GameObject*) override;
    void ChangeOpenOtherHigh(engine::GameObject* opening) override;
    void NochangeOpenOther(engine::GameObject*) override;
    void ChangeOpenOtherEqual(engine::GameObject* opening) override { ChangeOpenOtherHigh(opening); }

    void refreshUI();
    void RefreshAllEquip();
    void initPartsButton();
    std::int64_t GetNewFightCount() const;
    void showpartinfo();
    void selectpartsUpdate(std::string equipno, std::shared_ptr<protocol::EquipPart> part, bool);
    void equipupdate(bool money);
    void whetherlvupoverresponse(int level);
    // The lit flags of the level icons for a level and cap.
    std::vector<bool> levelIconFlags(int level, int cap) const;
    void _RefreshLvUpIcons(int level, int cap);
    void RefreshNewEquipInfo(std::string equipno, std::string type);
    void isrefreshNewequipInfo();
    void CloseBtn();
    void OpencloseTank();
    // The offer of a newly unlocked tank, whose button opens the tank body window.
    static void showUnlockTankOffer();

    static void describe(engine::TypeBuilder<LevelUpWindow>& t);

private:
    void listen(bool on);
    void target(const WindowParams* params);
    void focusPartPosition(const std::string& partno);
    void drawIcons(const std::vector<bool>& flags);
    void animateRating();
    std::shared_ptr<protocol::EquipPart> shownPart() const;
    engine::Routine shownextlvicon();

    engine::RoutineHandle nextIcons_;
    Callback<> equip_, vip_, focused_, pdFinish_;
    Callback<std::int64_t> money_;
    Callback<std::string, std::shared_ptr<protocol::EquipPart>, bool> select_;
    Callback<std::string, std::string> chosen_;
};

}  // namespace game
