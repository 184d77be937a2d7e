#pragma once
#include <string>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "screens/garage/EquipInfoView.h"

namespace game {

// The equipment information as a pane of another screen, fed by the cells that raise
// EVT_DEVICE_EQUIPINFO_CHANGE: no stars, no try-on, one value a line as the scripts reckon it.
class EquipInfoPart : public engine::Component, public EquipInfoView {
public:
    engine::Ref<engine::ui::Button> lvupbutton;
    TextRef lvupButtonText;

    EquipInfoPart();
    void Awake() override;
    void OnDestroy() override;

    void setdata(std::string equipno, std::string shopno);
    void refreshWindowButConsume(const std::string& itemType) override;
    void refreshEquipProperty() override;
    void BuyEquip();
    void OnReturnLastWindow();
    void ReturnMethod();

    static void describe(engine::TypeBuilder<EquipInfoPart>& t);

    // One figure a line, without the comparing window's top and change columns.
    static constexpr const char* kPaneCell = "Prefab/UI/Panel/EquipInfoProperty";

protected:
    engine::Component& host() override { return *this; }
    bool pane() const override { return true; }

private:
    void listen(bool on);
    void closeHost();

    Callback<> equipChanged_, render_;
    Callback<std::string> otherClose_;
    Callback<std::string, std::string> change_;
};

}  // namespace game
