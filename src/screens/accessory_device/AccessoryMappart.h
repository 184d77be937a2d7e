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

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ItemPanel;
class TipHelper;

// Which list of the accessory service a pane works on.
enum class AccessroyBagTye { own = 0, sale = 1 };

// The bag: the suites, or the free accessories of one slot type; also opens the sale window.
class AccessoryMappart : public engine::Component {
public:
    static constexpr const char* kSuiteCell = "Prefab/UI/Panel/AccessoryListSuiteInfoItem";
    static constexpr const char* kCell = "Prefab/UI/Panel/AccessoryItem";
    engine::Ref<engine::GameObject> AccessoryMap, GroupPartObj, PlacePartObj;
    engine::Ref<ItemPanel> Groupitems, Placeitems;
    std::vector<engine::Ref<engine::GameObject>> PlaceItemLightObjs;
    std::vector<engine::Ref<engine::ui::Image>> PlaceItemIcons;
    engine::Ref<TipHelper> tip1, tip2;
    glm::vec4 unselect_color{1.0f};
    bool iscanrefresh = true;

    AccessoryMappart();
    void Awake() override;
    void OnDestroy() override;
    void ChangeTap(std::string tapkey);
    void SetPlace(std::string placetype);
    void SetState(bool ison);
    void UIRefresh();
    void SaleWindow();
    void _deviceWindowClose() { iscanrefresh = false; }
    static void describe(engine::TypeBuilder<AccessoryMappart>& t);

private:
    void listen(bool on);
    Callback<> refresh_, close_;
    Callback<bool> state_;
};

// The sort button of the own or the sale list, with its drop-down of "star" and "lv".
class AccessorySortMethodPart : public engine::Component {
public:
    int bagtype = 0;  // AccessroyBagTye
    engine::Ref<engine::ui::Text> ButtonText;
    engine::Ref<engine::GameObject> Moresortobj, maskobj;
    bool iscanrefresh = true;
    bool iswindowout = false;

    AccessorySortMethodPart();
    void Awake() override;
    void OnDestroy() override;
    void UIRefresh();
    static std::string sortTypeToText(const std::optional<std::string>& sorttype);
    void ShowMoreSort();
    void SelectSort(std::string sortkey);
    void _deviceWindowClose() { iscanrefresh = false; }
    static void describe(engine::TypeBuilder<AccessorySortMethodPart>& t);

private:
    void listen(bool on);
    Callback<> refresh_, close_;
};

// The bag cell of one owned accessory; tapping it shows the accessory in the list pane.
class AccessoryItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<ItemPanel> UIstars;
    engine::Ref<engine::ui::Image> UIicon, UISuiticon;
    engine::Ref<engine::ui::Text> UIlv;
    engine::Ref<engine::GameObject> selectsign;
    std::string curaccid;

    AccessoryItem();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void itemRefresh(const std::any& value) override;
    void _refresh();
    void selectitem(std::string selectid);
    void ShowInfor();
    static void describe(engine::TypeBuilder<AccessoryItem>& t);

private:
    void listen(bool on);
    Callback<> refresh_;
    Callback<std::string> select_;
};

// A smaller suite list with the same two-tab frame.
class AccessoryListPart : public engine::Component {
public:
    engine::Ref<ItemPanel> ContentsPanel;
    engine::Ref<TipHelper> tipgroup, tipallcount;
    engine::Ref<engine::GameObject> grouppartObj, AllpartObj;
    std::string curtip;

    AccessoryListPart();
    void Awake() override;
    void OnDestroy() override;
    void tipchange(std::string tipkey);
    void UIRefresh();
    static void describe(engine::TypeBuilder<AccessoryListPart>& t);

private:
    Callback<> refresh_;
};

}  // namespace game
