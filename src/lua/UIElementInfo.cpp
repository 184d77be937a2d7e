/*
 * Collects the references scripts need from a template element into one record, then answers
 * lookups by name and type number. A list is built once through `build`, which makes each record
 * with `of`, and is later searched by `find`. Records hold what the object carried when they were
 * made, so a component or sprite set afterwards does not show up.
 */
#include "lua/UIElementInfo.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

UIElementInfo UIElementInfo::of(std::string name, engine::GameObject* go) {
    UIElementInfo info;
    info.name = std::move(name);
    // A null object still gives an entry with its name, so its fields are found as empty
    // references.
    if (!go) return info;
    info.go = go;
    info.transform = go->transform();
    info.text = go->GetComponent<engine::ui::Text>();
    info.image = go->GetComponent<engine::ui::Image>();
    info.button = go->GetComponent<engine::ui::Button>();
    if (info.image) info.sprite = info.image->sprite();
    return info;
}

std::vector<UIElementInfo> UIElementInfo::build(const std::vector<std::string>& names,
                                                const std::vector<engine::Ref<engine::GameObject>>& objects) {
    std::vector<UIElementInfo> out;
    for (std::size_t i = 0; i < names.size(); ++i)
        out.push_back(of(names[i], i < objects.size() ? objects[i].get() : nullptr));
    return out;
}

LuaValue UIElementInfo::find(const std::vector<UIElementInfo>& elements, const std::string& name, int type) {
    if (type < 0 || type > 6) return {};
    LuaValue found;
    for (const auto& e : elements) {
        if (e.name != name) continue;
        switch (type) {
            case 0:
            case 1:
                found = LuaValue(e.go);
                break;
            case 2:
                // As later entries overwrite earlier ones, a later duplicate without a sprite
                // turns an earlier hit back into nil.
                found = e.sprite.empty() ? LuaValue() : LuaValue(e.sprite);
                break;
            case 3:
                found = LuaValue(e.text);
                break;
            case 4:
                found = LuaValue(e.image);
                break;
            case 5:
                found = LuaValue(e.button);
                break;
            default:
                found = LuaValue(e.transform);
        }
    }
    return found;
}

}  // namespace game
