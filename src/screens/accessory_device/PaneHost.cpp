/*
 * Fills a place in a window with a pane built from a template: OnEnable goes through load(), which
 * checks the template with carries() before making an instance, so a wrong template is turned down
 * without leaving an object behind.
 */
#include "screens/accessory_device/PaneHost.h"

#include <typeindex>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "screens/garage/GarageIcons.h"
#include "ui/UiTemplates.h"

namespace game {
namespace {

// typeid gives the component's exact dynamic type, so a component of a class derived from typeName
// does not match.
bool carries(const engine::GameObject& go, const std::string& typeName) {
    for (auto* c : go.GetComponents<engine::Component>()) {
        const auto* info = engine::TypeRegistry::global().find(std::type_index(typeid(*c)));
        if (info && info->name == typeName) return true;
    }
    return false;
}

}  // namespace

void PaneHost::OnEnable() {
    load();
}

bool PaneHost::load() {
    if (content) return true;
    if (tried_) return false;
    // Set before the checks, so a failed attempt is neither repeated nor logged again the next
    // time the pane is enabled.
    tried_ = true;
    if (!plainAssetName(templateName)) {
        engine::Debug::LogWarning("pane host: no template named for " + gameObject()->name());
        return false;
    }
    engine::GameObject* templ = UiTemplates::current().load("Prefab/UI/Panel/" + templateName);
    if (!templ || !carries(*templ, componentType)) {
        engine::Debug::LogWarning("pane host: " + templateName + " with " + componentType +
                                  " is not there; the pane stays empty");
        return false;
    }
    content = engine::Object::Instantiate(*templ, transform());
    if (auto* go = content.get()) go->SetActive(true);
    return content.get() != nullptr;
}

void PaneHost::describe(engine::TypeBuilder<PaneHost>& t) {
    t.field("templateName", &PaneHost::templateName).field("componentType", &PaneHost::componentType);
}

}  // namespace game
