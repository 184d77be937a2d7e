/*
 * Declares the window that shows VIP privileges level by level, with the groups, texts and buttons
 * its template fills in and the level on show as its only state of its own.
 */
#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

// Pages through the VIP levels, up to five privilege lines each.
class VipDesWindow : public Window {
public:
    using Text = engine::ui::Text;
    using Object = engine::Ref<engine::GameObject>;

    engine::Ref<Text> TitleVipCount;
    // Each group is switched as a whole; the value text and the label text with the same number
    // belong to it.
    Object data1, data2, data3, data4, data5, data6;
    engine::Ref<Text> data1Text, data2Text, data3Text, data4Text, data5Text, data6Text;
    engine::Ref<Text> data1Des, data2Des, data3Des, data4Des, data5Des, data6Des;
    Object LastBtn, NextBtn;
    // Counts from 1, while the configuration lists count from 0.
    std::int32_t CurShowVipCount = 1;

    void open(const WindowParams* params) override;
    void UIrefresh();
    void RefreshVipInfo(std::int32_t vipcount);
    void ChangeShowVipCount(std::int32_t step);
    void CloseWindow();

    static void describe(engine::TypeBuilder<VipDesWindow>& t);
};

}  // namespace game
