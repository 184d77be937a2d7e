/*
 * Keeps the objects of a built model in a table by model path, so that a caller can merge, hide or
 * destroy them as one set, and searches a transform tree by name.
 */
#include "resources/PaperdollModelType.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Renderer.h"

namespace game::PaperdollSpace {

PaperdollModelType::PaperdollModelType(std::optional<ModelParts> parts) {
    if (parts && !parts->empty()) modelParts = std::move(parts);
}

// An incoming path wins: {a, b} updated with {b, c} gives a from here, and b and c from `other`.
void PaperdollModelType::pmdUpdate(const PaperdollModelType& other) {
    if (!other.modelParts) return;
    if (!modelParts) modelParts.emplace();
    for (const auto& [path, part] : *other.modelParts) (*modelParts)[path] = part;
}

void PaperdollModelType::pmdManualDestruct() {
    if (!modelParts) return;
    for (auto& [path, part] : *modelParts) {
        if (!part) continue;
        part->transform()->SetParent(nullptr);
        engine::Object::Destroy(part.get());
    }
    // With the table gone, a second call returns at the first check and `pmdEnable` finds nothing
    // to touch.
    modelParts.reset();
}

void PaperdollModelType::pmdEnable(bool enabled) {
    if (!modelParts) return;
    for (auto& [path, part] : *modelParts)
        if (part)
            if (auto* r = part->GetComponent<engine::Renderer>()) r->setEnabled(enabled);
}

engine::Transform* FindChildByName(const std::string& name, engine::Transform* start) {
    if (!start) return nullptr;
    if (start->gameObject()->name() == name) return start;
    for (engine::Transform* child : start->children())
        if (engine::Transform* found = FindChildByName(name, child)) return found;
    return nullptr;
}

}  // namespace game::PaperdollSpace
