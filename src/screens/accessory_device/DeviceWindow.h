#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/AnimatedWindow.h"

namespace game {

class DeviceBodyPart;

// The garage's tank-body screen: the owned bodies with the panes that follow the chosen one. Leaving
// it puts the garage tank and the tried body back to what the player wears.
class DeviceWindow : public AnimatedWindow {
public:
    static constexpr const char* kName = "DeviceWindow";

    engine::Ref<DeviceBodyPart> deviceequippart;
    std::vector<engine::Ref<engine::GameObject>> deviceparts;
    std::optional<std::string> ItemNo;
    std::string PartKey;
    bool isitem = false;
    bool showTurState = false;

    DeviceWindow() { WindowLevel = 25; }
    bool onCancelTriggerFunc() override;
    void open(const WindowParams* params) override;
    void update(const WindowParams* params) override;
    void close(bool playTween) override;
    void justShow() override { playAnimation(AnimatNameIn); }
    void ChangeShowHigh() override;
    void ChangeShowEqual() override { ChangeShowHigh(); }
    void justHidden(engine::GameObject*) override {}

    void InitTab(const std::string& key);
    void ChangeTab(std::string key);
    void _RefreshPart(const std::string& key, const std::string& requested);
    void GoBack();
    void OpenSuperWeaponWindow();
    void OpenOtherWindow();
    void ClickPlaySound();
    void playBtnSound();
    void SuperWeapon() {}
    void OpenAnimating() {}

    // The steps every device window takes on leaving, after it closed: the device panes' resets and
    // the accessory lists' filters cleared.
    static void resetPanesAfterClose(const std::string& partKey);
    // Opens the super-weapon window over a device window.
    static void showSuperWeaponWindow(bool isTur);

    static void describe(engine::TypeBuilder<DeviceWindow>& t);

private:
    static std::string tabOf(const WindowParams* params);
};

}  // namespace game
