#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
namespace ui {
class ScrollRect;
}
}  // namespace engine

namespace game {

class ItemPanel;
struct ShopItemInfo;

// The battle's tank change: the player's usable equipment of one item type, chassis first.
class FightingEquipWindow : public Window {
public:
    static constexpr const char* kCell = "Prefab/UI/Panel/FightingEquipItem";

    engine::Ref<ItemPanel> ItempanelObj;
    engine::Ref<engine::GameObject> lockRootObj;
    engine::Ref<engine::ui::ScrollRect> scrollContent;
    std::string curShopType;

    void open(const WindowParams* params) override;
    void close(bool playTween) override { Window::close(playTween); }
    void justShow() override {}
    void justHidden(engine::GameObject*) override {}

    void OnClickFilter(std::string shopType);
    void CloseWindow();
    void uirefreshList(const std::vector<std::shared_ptr<ShopItemInfo>>& datas, const std::string& bath);

    // The shop rows of `shopType` the player may change to: owned, not temporary, with time left.
    static std::vector<std::shared_ptr<ShopItemInfo>> usableRows(const std::string& shopType);

    static void describe(engine::TypeBuilder<FightingEquipWindow>& t);
};

}  // namespace game
