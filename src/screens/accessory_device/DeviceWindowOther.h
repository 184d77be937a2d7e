#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "ui/AnimatedWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class DeviceBodyPart;
class DeviceCoatingPart;

// The tabbed tank screen of the scripts: level-up ("lvup"), coatings ("coating") and accessories
// ("accessory") of the tried tank, with the super weapon chosen for battle and its time left. The tab
// used last is shown again when no item is named.
class DeviceWindowOther : public AnimatedWindow {
public:
    static constexpr const char* kName = "DeviceWindowOther";

    engine::Ref<DeviceBodyPart> deviceequippart;
    engine::Ref<DeviceCoatingPart> devicecoatingpart;
    engine::Ref<engine::GameObject> devicelvuppart, deviceAccessory;
    std::vector<engine::Ref<engine::GameObject>> deviceparts, lvupparts, accessoryparts;
    engine::Ref<engine::ui::Image> TopTipIcon2, TopTipIcon3, TopTipIcon4;
    engine::Ref<engine::ui::Text> TopTipText2, TopTipText3, TopTipText4;
    std::string TopTipFg, TopTipBg;
    engine::Ref<engine::ui::Image> superWeaponIconImg, superWeaponbg, superWeaponNotice;
    engine::Ref<engine::GameObject> usefulObj;
    engine::Ref<engine::ui::Text> usefulTimeTx;

    std::optional<std::string> ItemNo;
    std::string PartKey;
    bool isitem = false;
    bool showTurState = false;
    int secondstmp = 0;

    DeviceWindowOther() { WindowLevel = 25; }
    bool onCancelTriggerFunc() override;
    void open(const WindowParams* params) override;
    void update(const WindowParams* params) override;
    void close(bool playTween) override;
    void justShow() override { playAnimation(AnimatNameIn); }
    void ChangeShowHigh() override;
    void ChangeShowEqual() override;
    void justHidden(engine::GameObject*) override {}
    void ChangeOpenOtherHigh(engine::GameObject* opening) override;
    void ChangeOpenOtherEqual(engine::GameObject* opening) override { ChangeOpenOtherHigh(opening); }

    static std::string ChangeEquipTypeToPartKey(const std::string& itemType);
    void InitTab(const std::string& key);
    void ChangeTab(std::string key);
    void _RefreshPart(const std::string& key, const std::string& requested);
    void SuperWeapon();
    void GoBack();
    void OpenSuperWeaponWindow();
    void ClickPlaySound();
    void playBtnSound();
    void OpenAnimating() {}

    // The time line of a super weapon with that many seconds left: days and hours from a whole day on,
    // else hours and minutes.
    static std::string superWeaponLeft(int seconds);

    static void describe(engine::TypeBuilder<DeviceWindowOther>& t);

private:
    std::string chooseTab(const WindowParams* params);
    void emptySlot();
    void markTab(const std::string& key);
    engine::Routine CountDown();

    engine::RoutineHandle countdown_;
};

}  // namespace game
