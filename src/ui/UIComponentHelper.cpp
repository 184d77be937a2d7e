/*
 * Makes listed UI components and objects reachable by string id. With isLoadDataInStart set, Start
 * copies both lists into maps, which the lookups by id then read. getAllDataForLua walks the lists
 * themselves, so it works whether or not the maps were filled.
 */
#include "ui/UIComponentHelper.h"

#include "base/Errors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lua/LuaRef.h"
#include "lua/Util.h"

namespace game {

void UIComponentHelper::describe(engine::TypeBuilder<UIComponentHelper>& t) {
    t.field("isLoadDataInStart", &UIComponentHelper::isLoadDataInStart);
}

void UIComponentHelper::Start() {
    if (!isLoadDataInStart) return;
    // A repeated id keeps its last entry.
    for (const auto& info : ui_components) uiComponentMap[info.id] = info.obj;
    for (const auto& info : ui_objects) goMap[info.id] = info.obj;
}

// Gives null for an unknown id, and for every id as long as the component map is empty.
engine::Component* UIComponentHelper::findElement(const std::string& id) const {
    auto it = uiComponentMap.find(id);
    return it == uiComponentMap.end() ? nullptr : it->second.get();
}

void UIComponentHelper::throwWrongType(const std::string& id) {
    throw InvalidOperationError("the element " + id + " is of another type");
}

engine::ui::Text* UIComponentHelper::getText(const std::string& id) const {
    return getUIElement<engine::ui::Text>(id);
}

engine::ui::Button* UIComponentHelper::getButton(const std::string& id) const {
    return getUIElement<engine::ui::Button>(id);
}

engine::ui::Image* UIComponentHelper::getImage(const std::string& id) const {
    return getUIElement<engine::ui::Image>(id);
}

void UIComponentHelper::getAllDataForLua(std::shared_ptr<LuaTable> table,
                                         std::shared_ptr<LuaFunction> function) {
    if (!table) throw ArgumentError("getAllDataForLua needs a table");
    // The table must already hold a sub-table for each list that has entries; an empty list needs
    // none. Entries written before a throw stay in the table.
    const auto set = [&](const char* sub, const std::string& id, const LuaValue& value) {
        if (!Util::setInSubTable(*table, sub, id, value))
            throw ArgumentError(std::string("getAllDataForLua: the table has no \"") + sub + "\" table");
    };
    for (const auto& info : ui_components) set("components", info.id, LuaValue(info.obj));
    for (const auto& info : ui_objects) set("objects", info.id, LuaValue(info.obj));
    // Called only after both lists are in, so the function sees the complete table; a null
    // function skips just this step.
    if (function) {
        Util::CallMethodP(function, LuaValue(table));
        function->Release();
    }
    table->Release();
}

}  // namespace game
