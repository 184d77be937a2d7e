#pragma once
#include <cstdint>
#include <map>
#include <optional>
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

// The shop: the player's limited offers ("LIMIT", with a paid refresh of the set) and the consumable
// goods ("CONSUME") with the discount in force. The showing tab is rebuilt on every activity change.
// The middle header is no tab of its own: it leads to the recharge window.
class ShopPanel : public AnimatedWindow {
public:
    static constexpr const char* kRowTemplate = "Prefab/UI/Panel/ShopItem";
    using Text = engine::ui::Text;
    using Image = engine::ui::Image;

    engine::Ref<ItemPanel> itemPanel;
    std::map<std::string, std::int32_t> actLimit;
    std::string shoptype = "LIMIT";
    engine::Ref<Text> refreshBottomText;
    engine::Ref<engine::ui::ScrollRect> childSc;
    engine::Ref<Image> TopTipIcon1, TopTipIcon2, TopTipIcon3;
    std::string TopTipBg, TopTipFg;
    engine::Ref<Text> TopTipText1, TopTipText2, TopTipText3;
    std::optional<std::string> lasttype;

    ShopPanel() { WindowLevel = 25; }
    void Awake() override { WindowLevel = 25; }

    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void justShow() override {}
    void justHidden(engine::GameObject*) override {}

    void uirefreash(const std::string& tab);
    void returnButton();
    void refreshLimitItem();
    // The middle header: the recharge window on its crystals.
    void OpenRecharge();
    void PlyButtonSound();
    void ClickTipSound();

    static void describe(engine::TypeBuilder<ShopPanel>& t);

private:
    void subscribe(bool add);
    void rebuild();
    void buildLimited();
    void buildGoods();
    void fill(const std::vector<struct ShopItemData>& rows);

    Callback<> changed_;
};

}  // namespace game
