#pragma once
#include <any>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ItemPanel;
struct AccessoryClient;
struct MoneyItemData;

// The window in which free accessories are marked and recycled for their rewards.
class AccessorySaleMaxWindow : public Window {
public:
    static constexpr const char* kName = "AccessorySaleMaxWindow";
    AccessorySaleMaxWindow() { WindowLevel = 25; }
    void noChangeShow() override {}
    void ChangeShowHigh() override { playAnimation(AnimatNameIn); }
    void ChangeShowEqual() override { playAnimation(AnimatNameIn); }
    void ChangeOpenOtherHigh(engine::GameObject*) override { playAnimation(AnimatNameOut); }
    void ChangeOpenOtherEqual(engine::GameObject*) override { playAnimation(AnimatNameOut); }
    void NochangeOpenOther(engine::GameObject*) override {}
    void CloseBtn();
    static void describe(engine::TypeBuilder<AccessorySaleMaxWindow>& t);
};

// The slot-type tabs and the free accessories of the chosen type, from the service's sale list.
class AccessorySaleMappart : public engine::Component {
public:
    static constexpr const char* kCell = "Prefab/UI/Panel/AccessorySaleItem";
    engine::Ref<ItemPanel> Placeitems;
    std::vector<engine::Ref<engine::GameObject>> PlaceItemLightObjs;
    std::vector<engine::Ref<engine::ui::Image>> PlaceItemImage;
    glm::vec4 unselect_color{1.0f};
    std::vector<std::string> outaccidmap, sortaccessorymap;

    AccessorySaleMappart();
    void Awake() override;
    void OnDestroy() override;
    void UIRefresh();
    void SetPlace(std::string placetype);
    static void describe(engine::TypeBuilder<AccessorySaleMappart>& t);

private:
    Callback<> refresh_;
};

// One candidate for recycling; tapping it marks or unmarks it.
class AccessorySaleItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<ItemPanel> UIstars;
    engine::Ref<engine::ui::Image> UIicon, UISuiteicon;
    engine::Ref<engine::ui::Text> UIlv;
    engine::Ref<engine::GameObject> HasSelectObj;
    std::string curaccid;
    std::shared_ptr<AccessoryClient> curdata;

    AccessorySaleItem();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void itemRefresh(const std::any& value) override;
    void refresh();
    void SelectUpdate();
    void SetSign();
    static void describe(engine::TypeBuilder<AccessorySaleItem>& t);

private:
    void listen(bool on);
    Callback<> refresh_, select_;
};

// The summed reward of what will be recycled, and the sale button.
class AccessorySaleMoneyPart : public engine::Component {
public:
    engine::Ref<engine::GameObject> MoneyObj, Empty, CanSale;
    engine::Ref<ItemPanel> moneyitempanel;

    AccessorySaleMoneyPart();
    void Awake() override;
    void OnDestroy() override;
    void UIRefresh();
    void SaleButton();
    // What a sale sends: every marked accessory that is not worn, whichever tab is on show.
    static std::vector<std::shared_ptr<AccessoryClient>> toSell();
    // Their rewards, equal types summed in the order first met.
    static std::vector<MoneyItemData> rewardOf(const std::vector<std::shared_ptr<AccessoryClient>>& sold);
    static void describe(engine::TypeBuilder<AccessorySaleMoneyPart>& t);

private:
    void listen(bool on);
    Callback<> refresh_;
};

}  // namespace game
