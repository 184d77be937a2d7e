#pragma once
#include <string>
#include <utility>
#include <vector>

#include "data/DataShop.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class ItemPanel;

// The validity options of one timed piece of equipment with their full and discounted prices; the
// chosen one is bought (renewed, or in buy mode bought for the first time) once the balance allows.
class DeviceRenewWindow : public Window {
public:
    static constexpr const char* kName = "DeviceRenewWindow";
    static constexpr const char* kCell = "Prefab/UI/Panel/DeviceRenewItem";

    engine::Ref<engine::ui::Text> titleText, equipName;
    engine::Ref<engine::ui::Image> equipIcon;
    engine::Ref<engine::ui::Button> buyBtn;
    engine::Ref<ItemPanel> itemparent;
    bool isown_ = false;
    std::string equipno_;
    int limituserlv_ = 0;

    void open(const WindowParams* params) override;
    void close(bool playTween) override { Window::close(playTween); }
    void uirefresh();
    void MakeSure();
    void CloseWindow();

    // The options of a shop entry: each full price with the discounted price of the same validity.
    static std::vector<std::pair<ShopPrice, int>> optionsOf(const std::string& shopno);
    // Buys `day` of the entry for `price` of `moneyType` when the balance allows: coins and crystals
    // are checked, score is checked against the score balance; anything else buys nothing.
    static void buy(const std::string& shopno, int day, const std::string& moneyType, int price, bool isTur);

    static void describe(engine::TypeBuilder<DeviceRenewWindow>& t);

private:
    // The equipment the entry sells: the shop row's item, or the text itself when it names no row.
    std::string equipOf() const;
};

}  // namespace game
