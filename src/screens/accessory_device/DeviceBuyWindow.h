#pragma once
#include <string>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// A small window showing one item's icon and name; it closes when the item inventory changes.
class DeviceBuyWindow : public Window {
public:
    static constexpr const char* kName = "DeviceBuyWindow";

    engine::Ref<engine::ui::Image> itmeIcon;
    engine::Ref<engine::ui::Text> itmeName, countText, costText, discountText;
    engine::Ref<engine::GameObject> addBtn, reduceBtn, buyBtn;
    std::string equipitemNo_;
    int buycount_ = 0;

    DeviceBuyWindow();
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void CloseWindow();
    void BuyItem() {}
    void BuyWindworefresh() {}

    static void describe(engine::TypeBuilder<DeviceBuyWindow>& t);

private:
    Callback<> itemsChanged_;
};

}  // namespace game
