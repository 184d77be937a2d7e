#pragma once
#include <array>
#include <memory>
#include <string>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/upgrade_driver/PartPropertyComparison.h"

namespace game::protocol {
class Equip;
class EquipPart;
}  // namespace game::protocol

namespace game {

class ItemPanel;
class PartUpgradeBlock;

// The info pane of a window's part level-up tab (template "Prefab/UI/Panel/LevelUpPartInfoPart"): for the
// part chosen in the part list (EVT_EQUIP_PART_LV_SELECT) the property comparison and the upgrade block
// with its price. Driven only by events; a host window just places it and shows or hides it.
class LevelUpPartInfoPart : public engine::Component {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Panel/LevelUpPartInfoPart";

    engine::Ref<ItemPanel> PropertyItemPanel;
    engine::Ref<PartUpgradeBlock> upgradeBlock;
    std::shared_ptr<protocol::Equip> curEquip;
    std::array<std::string, 2> refreshequips;
    std::string selectequippartid;
    PartPropertyComparison comparison;

    LevelUpPartInfoPart();
    void Awake() override;
    void OnDestroy() override;

    void selectpartsUpdate(std::string equipno, std::shared_ptr<protocol::EquipPart> part, bool);
    void showpartinfo();
    void equipupdate();
    void OpencloseTank();

    static void describe(engine::TypeBuilder<LevelUpPartInfoPart>& t);

private:
    void listen(bool on);
    void redraw(const std::shared_ptr<protocol::EquipPart>& part);

    Callback<> equip_;
    Callback<std::int64_t> money_;
    Callback<std::string, std::shared_ptr<protocol::EquipPart>, bool> select_;
};

}  // namespace game
