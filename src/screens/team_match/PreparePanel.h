#pragma once
#include <string>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/team_match/LobbyWindow.h"

namespace game {

class ItemPanel;

// The battle consumables the shop sells, to stock up before a battle: one row per offer.
class PreparePanel : public LobbyWindow {
public:
    static constexpr const char* kRowPrefab = "Prefab/UI/Panel/PrepareItem";

    engine::Ref<ItemPanel> itemPanel;

    PreparePanel() { WindowLevel = 25; }
    void Awake() override { WindowLevel = 25; }
    void open(const WindowParams* params) override;
    void returnButton();
    // Fills the list with the offers of a shop item type.
    void uirefreash(const std::string& itemType);

    static void describe(engine::TypeBuilder<PreparePanel>& t);
};

}  // namespace game
