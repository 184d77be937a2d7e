#pragma once
#include <any>
#include <map>
#include <memory>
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
struct AccessorySuiteDataBase;
struct AccessorySuiteInfo;

using SuiteTiers = std::map<std::int32_t, std::vector<std::shared_ptr<AccessorySuiteDataBase>>>;

// One tier of a suite handed to a tier line.
struct AccessorySuite_desInfo {
    std::string suiteno;
    std::int32_t suitelimit = 0;
    std::int32_t textsize = 18;
    std::vector<std::shared_ptr<AccessorySuiteDataBase>> data;
    glm::vec4 TextColor{1.0f};
};

// One tier of a suite: "tier: bonus texts".
class AccessorySuite_desItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> DesTx;
    void objDisable(engine::Transform* poolroot) override;
    void itemRefresh(const std::any& value) override;
    // The bonus texts of a tier, run together: buff descriptions, then each attribute field's text.
    static std::string bonusText(const std::vector<std::shared_ptr<AccessorySuiteDataBase>>& data);
    static void describe(engine::TypeBuilder<AccessorySuite_desItem>& t);
};

// A suite of which the shown tank reaches a tier: every tier, reached ones green, the others grey.
class AccessoryGroupInfoItem : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kTierCell = "Prefab/UI/Panel/AccessorySuite_desItem";
    engine::Ref<engine::ui::Image> UIicon;
    engine::Ref<engine::ui::Text> DesTx;
    engine::Ref<ItemPanel> suiteitem;
    void objDisable(engine::Transform* poolroot) override;
    // A pair {suite id, reached tiers}.
    void itemRefresh(const std::any& value) override;
    static std::vector<AccessorySuite_desInfo> tiersOf(const std::string& suiteid, const SuiteTiers& reached);
    static void describe(engine::TypeBuilder<AccessoryGroupInfoItem>& t);
};

// One suite of the bag with the count of the player's free pieces; tapping it lists those pieces.
class AccessoryListSuiteInfoItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Image> UIicon;
    engine::Ref<engine::ui::Text> Name, CountTx;
    engine::Ref<engine::GameObject> hasobj, zeromask;
    bool iscanrefresh = true;
    std::shared_ptr<AccessorySuiteInfo> lastdata;

    AccessoryListSuiteInfoItem();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void itemRefresh(const std::any& value) override;
    void UIRefresh();
    void OnClick();
    static void describe(engine::TypeBuilder<AccessoryListSuiteInfoItem>& t);

private:
    Callback<> refresh_, close_;
};

// The free accessories of the chosen suite, with the way to the sale window and back to the bag.
class AccessoryGroupContentpart : public engine::Component {
public:
    static constexpr const char* kCell = "Prefab/UI/Panel/AccessoryItem";
    engine::Ref<engine::GameObject> AccessoryGroupContent;
    engine::Ref<ItemPanel> GroupListMap;
    bool iscanrefresh = true;

    AccessoryGroupContentpart();
    void Awake() override;
    void OnDestroy() override;
    void SetState(bool on);
    void UIRefresh();
    void SaleWindow();
    void OnReturn();
    static void describe(engine::TypeBuilder<AccessoryGroupContentpart>& t);

private:
    void listen(bool on);
    Callback<> refresh_, close_;
    Callback<bool> state_;
};

}  // namespace game
