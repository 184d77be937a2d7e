#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class LuaFunction;
class LuaTable;

// A template's named elements and objects, looked up by id from code and handed to scripts in one
// table.
class UIComponentHelper : public engine::Component {
public:
    struct ComponentInfo {
        std::string id;
        int type = 0;  // a tag for the template's author
        engine::Ref<engine::Component> obj;
    };
    struct ObjectInfo {
        std::string id;
        int type = 0;
        engine::Ref<engine::GameObject> obj;
    };

    // Held for scripts, which read and write it; not used here.
    engine::Ref<engine::Component> functionTriggerHelper;
    std::vector<ComponentInfo> ui_components;
    std::vector<ObjectInfo> ui_objects;
    std::map<std::string, engine::Ref<engine::Component>> uiComponentMap;
    std::map<std::string, engine::Ref<engine::GameObject>> goMap;
    bool isLoadDataInStart = false;

    // The live element under the id as T; null for an unknown id or a destroyed element, InvalidCastError
    // for an element of another type.
    template <class T>
    T* getUIElement(const std::string& id) const {
        engine::Component* element = findElement(id);
        if (!element) return nullptr;
        auto* typed = dynamic_cast<T*>(element);
        if (!typed) throwWrongType(id);
        return typed;
    }
    engine::ui::Text* getText(const std::string& id) const;
    engine::ui::Button* getButton(const std::string& id) const;
    engine::ui::Image* getImage(const std::string& id) const;
    // table.components[id] = element and table.objects[id] = object for every entry, in list order;
    // then calls the function with the table and releases both references. The table must hold both
    // sub-tables (ArgumentError otherwise).
    void getAllDataForLua(std::shared_ptr<LuaTable> table, std::shared_ptr<LuaFunction> function);

    static void describe(engine::TypeBuilder<UIComponentHelper>& t);

protected:
    void Start() override;

private:
    engine::Component* findElement(const std::string& id) const;
    [[noreturn]] static void throwWrongType(const std::string& id);
};

}  // namespace game
