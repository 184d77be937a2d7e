#pragma once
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

// The coatings of the tried tank, owned or on sale, in shop order; remembers the selected one.
class DeviceCoatingPart : public engine::Component {
public:
    static constexpr const char* kCell = "Prefab/UI/Panel/DeviceItem";

    engine::Ref<ItemPanel> itempanel;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    std::string lastselectequipno;

    DeviceCoatingPart();
    void Awake() override;
    void OnDestroy() override;

    void RefreshUI(std::string requested);
    void RefreshSelect(const std::string& itemno) { lastselectequipno = itemno; }
    void ResPonseOnClickFilter() { RefreshUI(""); }

    // The listed position to select: the requested coating wherever it is listed; else, while one was
    // requested, the coating tried on the garage tank; else the worn one; -1 for none. `listed` holds
    // each listed coating's number and whether the player wears it.
    static int selectionOf(const std::vector<std::pair<std::string, bool>>& listed,
                           const std::string& requested, const std::string& tried);

    static void describe(engine::TypeBuilder<DeviceCoatingPart>& t);

private:
    void _RefreshUI(const std::string& requested);
    void listen(bool on);

    Callback<> refresh_;
    Callback<std::string> select_;
};

}  // namespace game
