#pragma once
#include <string>
#include <vector>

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

// The recharge window: the crystal packs on offer ("dd"), the exchanges of crystals for coins ("dollar"),
// the limited offers not yet bought up ("LIMIT") and the consumable goods the shop may show now
// ("CONSUME"). Any activity or item change rebuilds the showing shop tab.
class RechargeWindow : public AnimatedWindow {
public:
    static constexpr const char* kRowTemplate = "Prefab/UI/Panel/ShopItem";
    static constexpr const char* kPackTemplate = "Prefab/UI/Panel/RechargeRewardItem";
    static constexpr const char* kExchangeTemplate = "Prefab/UI/Panel/RechargeItem2";
    static constexpr const char* kCrystalTab = "dd";
    static constexpr const char* kCoinTab = "dollar";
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
    // The bottom note with the text of `key`; hidden for none.
    void showNote(const char* key);
    void buildCrystals();
    void buildCoins();
    void buildLimited();
    void buildGoods();
    template <class Row>
    void fill(const std::vector<Row>& rows, const char* rowTemplate);

    Callback<> changed_;
};

}  // namespace game
