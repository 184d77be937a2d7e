#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine::ui {
class ScrollRect;
}

namespace game {

class ItemPanel;

// The tank body list pane: the owned turrets (no trial ones) as equipment cells in level-up mode.
class LevelUpEquipPart : public engine::Component {
public:
    static constexpr const char* kCell = "Prefab/UI/Panel/EquipOwnerItem";

    engine::Ref<ItemPanel> RefreshHasTanks;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    std::string lastselectequipno;

    // The owned turrets' cells in shop order and the chosen one: the entry of `equipno`, or with none
    // given the worn one, else the first.
    struct TurretRows {
        std::vector<std::string> itemNos;
        std::shared_ptr<std::vector<std::any>> cells;
        int selected = 0;
    };
    static TurretRows turretRows(const std::string& equipno);
    // Fills `panel` with the rows and scrolls `scroll` to the top when done; false with no row.
    static bool fill(ItemPanel* panel, engine::ui::ScrollRect* scroll, const TurretRows& rows);

    LevelUpEquipPart();
    void Awake() override;
    void OnDestroy() override;
    void RefreshUI(std::string lvupequipno);

    static void describe(engine::TypeBuilder<LevelUpEquipPart>& t);

private:
    void listen(bool on);

    Callback<> refresh_;
    Callback<std::string, std::string> select_;
};

}  // namespace game
