#pragma once
#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class ItemPanel;

// What a list item's pop-over shows: above or below the item, texts shown as they stand and buttons
// (label, action).
struct FunctionItemInfo {
    bool isup = false;
    std::vector<std::string> textkeys;
    std::vector<std::pair<std::string, std::function<void()>>> btnmethods;
};

// The pooled pop-over shown next to a list item, in its variant above or below the item.
class FunctionWindow : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kTextItem = "Prefab/UI/Panel/FunctionTextItem";
    static constexpr const char* kBtnItem = "Prefab/UI/Panel/FunctionBtnItem";

    engine::Ref<engine::GameObject> upobj, downobj;
    engine::Ref<ItemPanel> uptextitems, upbtnitems, downtextitems, downbtnitems;

    // A FunctionItemInfo.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;

    static void describe(engine::TypeBuilder<FunctionWindow>& t);
};

// One text of the pop-over.
class FunctionTextItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> text;
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    static void describe(engine::TypeBuilder<FunctionTextItem>& t) {
        t.field("text", &FunctionTextItem::text);
    }
};

// One button of the pop-over: its label and its action.
class FunctionBtnItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> btnText;
    std::function<void()> btnmethod;
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void BtnMethod();
    static void describe(engine::TypeBuilder<FunctionBtnItem>& t) {
        t.field("btnText", &FunctionBtnItem::btnText).method("BtnMethod", &FunctionBtnItem::BtnMethod);
    }
};

}  // namespace game
