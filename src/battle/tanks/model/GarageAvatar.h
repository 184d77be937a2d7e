#pragma once
#include <optional>
#include <string>

#include "battle/tanks/entity/Avatar.h"
#include "core/Callback.h"

namespace game {

// The tank shown in the garage: the player's worn chassis, turret and coating, on which the garage
// screens try other equipment without wearing it, and which goes back to the worn set when the try-on
// ends or the equipment changes. It assembles chassis and turret itself and paints through the chassis's
// material store.
class GarageAvatar : public Avatar {
public:
    static constexpr const char* kObjectName = "GarageTank";
    static constexpr const char* kGaragePanel = "GaragePanel";
    static constexpr int kLayer = 14;

    bool bUpdatePapderdoll_ = false;  // busy: a rebuild (or a paint-only reset) is under way
    std::string coatingAsset;         // the texture of the coating on show
    bool isFirstEnter_ = true;        // the garage screen has not been opened by this tank yet
    // The equip being tried on; empty or none while the worn set shows. A reset during a rebuild tells
    // the two apart.
    std::optional<std::string> tryEquipno;
    std::string lastTryEquipno;  // the try-on whose rebuild is under way
    std::string tryChassisEquipno, tryTurretEquipno, tryPaintEquipno;  // per part; empty: the worn one
    std::string PaintEquipNo;  // the coating last passed to TryAllEquip
    std::string focusedPart;   // the part the view looks at ("t_1", "c_2"); empty: the whole tank

    // The player enters the garage: the player's avatar before goes, a display tank named "GarageTank"
    // takes its place once it exists and shows the worn set.
    static void plyEnterGarage();

    void onEnter();
    void msgEquipExpire() { onEnter(); }
    void gatTryEquip(const std::string& equipno);
    void TryAllEquip(const std::string& Equip0No, const std::string& Equip1No, const std::string& Equip2No);
    void gatResetEquip();
    void msgEquipUpdate();
    // Turns the view to a part of the tank and reports when it looks at it.
    void focusPart(std::string partKey, float fieldOfView);
    bool gatTryIsBusy() const { return bUpdatePapderdoll_; }
    void chrUpdatePaperdoll() override;

    void Awake() override;
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<GarageAvatar>& t);

private:
    // The model path of a part now shown, empty when none.
    std::string shownPath(int partId) const;
    void finishStep();
    // Fetches the coating texture and paints the shown chassis with it when it arrives; `then` runs after.
    void loadPaint(Callback<> then = nullptr);
    void openGaragePanelOnce();

    Callback<> expireListener_, tryOverListener_;
    Callback<std::string> tryListener_;
    Callback<std::string, float> partFocusListener_;
};

}  // namespace game
