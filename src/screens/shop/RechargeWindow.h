#pragma once
#include <string>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/AnimatedWindow.h"

namespace engine::ui {
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace game {

class ItemPanel;
struct ShopItemData;

// The recharge window's shop tabs: the limited offers not yet bought up ("LIMIT") and the consumable
// goods the shop may show now ("CONSUME"). Any activity or item change rebuilds the showing tab.
class RechargeWindow : public AnimatedWindow {
public:
    static constexpr const char* kRowTemplate = "Prefab/UI/Panel/ShopItem";
    using Text = engine::ui::Text;
    using Image = engine::ui::Image;

    engine::Ref<ItemPanel> ItemPanelObj;
    engine::Ref<engine::ui::ScrollRect> CurScrollRect;
    engine::Ref<Image> TopTipIcon1, TopTipIcon2, TopTipIcon3, TopTipIcon4;
    std::string TopTipBg, TopTipFg;
    engine::Ref<Text> TopTipText1, TopTipText2, TopTipText3, TopTipText4;
    engine::Ref<Text> refreshBottomText;
    std::string curTipname;

    RechargeWindow() { WindowLevel = 25; }
    void Awake() override { WindowLevel = 25; }

    void open(const WindowParams* params) override;
    void update(const WindowParams* params) override;
    void close(bool playTween) override;

    void ChangeTip(const std::string& tab);
    void RechargeLimitUpdate();
    void ReturnBtn();
    void PlyButtonSound();
    void ClickTipSound();

    static void describe(engine::TypeBuilder<RechargeWindow>& t);

private:
    void subscribe(bool add);
    void switchTo(const WindowParams* params);
    void showNote(bool on);
    void buildLimited();
    void buildGoods();
    void fill(const std::vector<ShopItemData>& rows);

    Callback<> changed_;
};

}  // namespace game
