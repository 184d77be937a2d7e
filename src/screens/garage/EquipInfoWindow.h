#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/TypeRegistry.h"
#include "screens/garage/EquipInfoView.h"
#include "ui/AnimatedWindow.h"

namespace game {

class TankPropertyMaths;

// The equipment information window the scripts open by name, with a dictionary ("equipno", "shopno")
// or a script table (also "canBuy" and "lockInfo"): the piece against the worn tank, its stars, the
// tank's fight value and the use, buy or renew area. Viewing a chassis or turret tries it on.
class EquipInfoWindow : public AnimatedWindow, public EquipInfoView {
public:
    static constexpr const char* kName = "EquipInfoWindow";

    std::vector<GoRef> offStars, OnStars;
    // The script values "canBuy" and "lockInfo" of a script-table opening, as texts.
    std::string canbuy, unlockinfos;
    std::optional<std::string> curequipNo;

    EquipInfoWindow();
    void Awake() override;
    bool onCancelTriggerFunc() override;
    void open(const WindowParams* params) override;
    void openLua(const std::shared_ptr<LuaTable>& luaParams) override;
    void update(const WindowParams* params) override;
    void updateLua(const std::shared_ptr<LuaTable>& luaParams) override;
    void close(bool playTween) override;

    void refreshWindowButConsume(const std::string& itemType) override;
    void refreshEquipProperty() override;
    // The viewed piece's base, current and highest values of a key, with its tank partner or the
    // worn chassis and turret; `maxcount` stays 0.
    void GetPropertyCounts(const std::string& propertykey, float& origcount, float& newcount,
                           float& maxlvcount, float& maxcount) const;
    std::int64_t refreshfightcount() const;
    float GetEquipFightCount(const std::string& equipno) const;
    // The coating bonus of a line, each share taken of the new value.
    static void coatingBonus(const std::string& type, float worn, float own, float& cur, float& now,
                             float& top);

    void GoToBuyEquipWindow();
    // Sends one purchase: the first price of the row the player can pay.
    void BuyEquip();
    void OnReturnLastWindow();
    void ReturnMethod();
    void _closeOtherWindow(std::string windowName);

    static void describe(engine::TypeBuilder<EquipInfoWindow>& t);

protected:
    engine::Component& host() override { return *this; }
    bool pane() const override { return false; }

private:
    void listen(bool on);
    void readNumbers(const std::string& equipno, const std::string& shopno, bool setTried);
    void readLua(const std::shared_ptr<LuaTable>& luaParams, bool setTried);
    void tryOn();
    float scaled(const std::string& key, float value) const;

    Callback<> equipChanged_, render_;
    Callback<std::string> otherClose_;
};

}  // namespace game
