#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/garage/EquipCells.h"

namespace engine::ui {
class ScrollRect;
}

namespace game {

class ItemPanel;

// The tank bodies of the device windows: the owned, lasting turrets the shop lists, in shop order,
// then (when asked) the cell that leads to the tank tree. Keeps the selected body across refills.
class DeviceBodyPart : public engine::Component {
public:
    static constexpr const char* kCell = "Prefab/UI/Panel/EquipOwnerItem";

    engine::Ref<ItemPanel> itempanel;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    std::string lastselectequipno;
    bool lastisaddempty = true;

    DeviceBodyPart();
    void Awake() override;
    void OnDestroy() override;

    void RefreshUI(std::string requested, bool withAdd);
    void RefreshSelect(const std::string& equipno, const std::string& refreshtype);
    void ResPonseOnClickFilter();

    // The list entries and the selected position (-1 for none) for a requested body; an empty request
    // selects the worn body.
    struct Fill {
        std::vector<EquipOwnerItem::equipiteminfo> entries;
        int selected = -1;
    };
    static Fill bodiesOf(const std::string& requested, bool withAdd);

    static void describe(engine::TypeBuilder<DeviceBodyPart>& t);

private:
    void _RefreshUI(const std::string& requested, bool withAdd);
    void listen(bool on);

    Callback<> refresh_;
    Callback<std::string, std::string> select_;
};

}  // namespace game
