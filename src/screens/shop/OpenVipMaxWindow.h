#pragma once
#include <cstdint>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "ui/MaxWindow.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ItemPanel;

// The VIP window: the player's level, the progress to the next one, the VIP time left, and one row per
// level with its privileges and its gift.
class OpenVipMaxWindow : public MaxWindow {
public:
    static constexpr const char* kRowTemplate = "Prefab/UI/Panel/OpenVipDesItem";
    using Text = engine::ui::Text;

    engine::Ref<ItemPanel> vipDesItems;
    engine::Ref<Text> CurVipCount, HasOpenTex, CurVipSliderText, VipTime;
    engine::Ref<engine::ui::Image> BottomCurVip, BottomNextVip;
    engine::Ref<engine::GameObject> BottomPart, VipTimePart;
    engine::Ref<engine::ui::Slider> CurVipSlider;
    std::int32_t maxvip = 0;
    std::vector<std::int64_t> vipmaxmap;
    bool isruntime = false;

    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void UIRefresh();
    void VipDesItemUpdate();

    static void describe(engine::TypeBuilder<OpenVipMaxWindow>& t);

private:
    engine::Routine timerun();
    void stopTimer();

    Callback<> bagChanged_;
    engine::RoutineHandle timer_;
};

}  // namespace game
