#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/upgrade_driver/LevelPartItem.h"

namespace game::protocol {
class Equip;
}

namespace game {

class ItemPanel;

// The part list pane: when a tank body is chosen it lists the parts of the chosen equipment and of its
// partner, in the order of the equipment table, and selects the first upgrading one.
class LevelUpPartPart : public engine::Component {
public:
    engine::Ref<ItemPanel> PartsItemPanel;
    std::shared_ptr<protocol::Equip> curEquip;
    std::array<std::string, 2> refreshequips;
    std::string lastequipno;

    // The rows of `first`'s parts, then `second`'s, each in table order, and the index of the first
    // upgrading part (0 when none).
    struct PartRows {
        std::vector<LevelPartItem::Row> rows;
        int selected = 0;
    };
    static PartRows partRows(const std::shared_ptr<protocol::Equip>& first,
                             const std::shared_ptr<protocol::Equip>& second);

    LevelUpPartPart();
    void Awake() override;
    void OnDestroy() override;
    void RefreshNewEquipInfo(std::string equipno, std::string refreshtype);
    void resetRefreshEquipNo() { lastequipno.clear(); }

    static void describe(engine::TypeBuilder<LevelUpPartPart>& t);

private:
    Callback<std::string, std::string> select_;
    Callback<> reset_;
};

}  // namespace game
