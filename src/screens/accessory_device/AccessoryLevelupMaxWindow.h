#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "ui/AnimatedWindow.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class AccessorySaleMappart;
class ItemPanel;
struct AccessoryBaseInfo;
struct AccessoryClient;
struct MoneyItemData;

// The level-up pane: the accessory, its level against its cap, its attributes now and next, the price
// of the next level; the bar that fills once the server confirmed.
class AccessoryLevelUpPart : public engine::Component {
public:
    static constexpr const char* kLineCell = "Prefab/UI/Panel/AccessoryDes_CountItem_lvup";
    static constexpr int kBarTicks = 20;

    engine::Ref<ItemPanel> UIstars, MainItemPanel, AttrItemPanel, moneyitems;
    engine::Ref<engine::ui::Image> UIicon, UISuiticon, slidericon;
    engine::Ref<engine::ui::Text> UIlv, UIName, curlv_slider, nextlv_slider;
    std::vector<engine::Ref<engine::GameObject>> nextlvdesparts, lvupshowObjs;
    engine::Ref<engine::GameObject> slider;
    engine::Ref<engine::ui::Button> lvupbutton;
    bool islvupmsg = false;
    std::vector<MoneyItemData> curmoneydata;
    std::string curaccessoryid, curaccessoryno;
    std::shared_ptr<AccessoryBaseInfo> curbaseinfo;
    std::shared_ptr<AccessoryClient> curaccessory;

    AccessoryLevelUpPart();
    ~AccessoryLevelUpPart() override;
    void Awake() override;
    void OnDestroy() override;
    void InItUIData(std::string accessoryid);
    void UpdateAccessory();
    void UIRefresh(std::string accessoryid);
    void UpdateAccessoryItemInfo();
    void RefreshExpPart();
    void RefreshMainPart(int newlv);
    void RefreshExtrPart();
    void RefreshLvUpButtonPart();
    void LvUpMethod();
    void accessorylvupover();
    // The price of the next level from "accessory.lvup.cost", equal types summed in the order first met.
    static std::vector<MoneyItemData> priceOf(int star, int lv);
    static void describe(engine::TypeBuilder<AccessoryLevelUpPart>& t);

private:
    void listen(bool on);
    Callback<> update_, over_;
    engine::RoutineHandle lvuprun_;
};

// The full-screen level-up window of one accessory, beside the other free accessories of its type.
class AccessoryLevelupMaxWindow : public AnimatedWindow {
public:
    static constexpr const char* kName = "AccessoryLevelUpMaxWindow";
    engine::Ref<AccessorySaleMappart> accessorys;
    engine::Ref<AccessoryLevelUpPart> LvupPart;
    std::string curlvupid;

    AccessoryLevelupMaxWindow() { WindowLevel = 25; }
    void open(const WindowParams* params) override;
    void CloseBtn();
    static void describe(engine::TypeBuilder<AccessoryLevelupMaxWindow>& t);
};

}  // namespace game
