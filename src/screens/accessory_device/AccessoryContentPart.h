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
class Transform;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ItemPanel;
class TipHelper;

// One property line: its key, its kind ("n"/"N" a number, "p"/"P" a percentage), the value and the
// value after the change being previewed.
struct AccessoryDes_CountItemInfo {
    std::string Add_Type, Count_Type;
    float count = 0, nextcount = 0;
    glm::vec4 textcolor{1.0f};
};

// The cell of one property line.
class AccessoryDes_CountItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> DesTx, CountTx, NextCount;
    engine::Ref<engine::GameObject> nextobj;

    void itemRefresh(const std::any& value) override;
    // "+3", "+12.5%": the value as "0.##" with its kind's sign; none for another kind.
    static std::optional<std::string> countText(const std::string& kind, float value);
    static void describe(engine::TypeBuilder<AccessoryDes_CountItem>& t);
};

// One star of a star row.
class AccessoryStartItem : public ObjectCache, public IPanelItem {
public:
    void objEnable() override;
    void itemRefresh(const std::any&) override {}
    static void describe(engine::TypeBuilder<AccessoryStartItem>&) {}
};

// The accessory tab's summary of the shown tank: its open suites, or its property totals and the buff
// texts of its suites. The device window loads the whole tab from this part's own template.
class AccessoryContentPart : public engine::Component {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Panel/AccessoryContentPart";
    static constexpr const char* kSuiteCell = "Prefab/UI/Panel/AccessoryGroupInfoItem";
    static constexpr const char* kLineCell = "Prefab/UI/Panel/AccessoryDes_CountItem";

    engine::Ref<ItemPanel> ContentsPanel, PropertyItemPanel;
    engine::Ref<TipHelper> tipgroup, tipallcount;
    engine::Ref<engine::GameObject> grouppartObj, AllpartObj;
    engine::Ref<engine::GameObject> groupEmptyObj;  // says so when no suite gives a bonus yet
    engine::Ref<engine::ui::Text> BuffText;
    std::vector<std::string> showlist;
    std::string curtip, curequipno;

    // The accessory tab made from its template under `parent`; null when the template is missing.
    static AccessoryContentPart* load(engine::Transform* parent);

    AccessoryContentPart();
    void Awake() override;
    void OnDestroy() override;
    void tipchange(std::string tipkey);
    void UIRefresh(const std::string& equipno);
    void setdata(std::string equipno, std::string shopno);
    void UpdateAccessory();
    void RefreshGroupPart();
    void RefreshAllPart();
    static void describe(engine::TypeBuilder<AccessoryContentPart>& t);

private:
    void listen(bool on);
    Callback<> update_;
    Callback<std::string, std::string> change_;
};

}  // namespace game
