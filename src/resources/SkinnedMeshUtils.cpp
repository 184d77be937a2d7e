/*
 * Rebuilds skinned renderers on another skeleton by matching bones by name. AddSkinnedMeshTo walks
 * the source's renderers and ProcessBonedObject makes one object for each, leaving the source as
 * it was.
 */
#include "resources/SkinnedMeshUtils.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "resources/PaperdollModelType.h"

namespace game::PaperdollSpace {

// A null source or root gives an empty result.
std::vector<engine::GameObject*> SkinnedMeshUtils::AddSkinnedMeshTo(engine::GameObject* source,
                                                                    const std::optional<std::string>& texture,
                                                                    engine::Transform* root) {
    std::vector<engine::GameObject*> made;
    if (!source || !root) return made;
    for (const auto* renderer : source->GetComponentsInChildren<engine::SkinnedMeshRenderer>())
        made.push_back(ProcessBonedObject(*renderer, texture, root));
    return made;
}

engine::GameObject* SkinnedMeshUtils::ProcessBonedObject(const engine::SkinnedMeshRenderer& source,
                                                         const std::optional<std::string>& texture,
                                                         engine::Transform* root) {
    engine::GameObject* go = source.gameObject()->engine().createObject(source.gameObject()->name());
    go->transform()->SetParent(root, true);
    auto* renderer = go->AddComponent<engine::SkinnedMeshRenderer>();
    // Bones keep their order and number, because the mesh refers to them by index. A bone with no
    // namesake under the root leaves a null entry rather than closing the gap, which would shift
    // all later indices.
    renderer->bones.reserve(source.bones.size());
    for (const auto& bone : source.bones)
        renderer->bones.emplace_back(bone ? FindChildByName(bone->gameObject()->name(), root) : nullptr);
    renderer->sharedMesh = source.sharedMesh;
    renderer->sharedMaterials = source.sharedMaterials;
    renderer->receiveShadows = false;
    renderer->castShadows = true;
    renderer->updateWhenOffscreen = true;
    // The texture is set through materials(), not through the sharedMaterials list just taken over
    // from the source.
    if (texture)
        for (const auto& material : renderer->materials())
            if (material) material->SetTexture("_MainTex", *texture);
    return go;
}

// The namespace qualifier is needed: without it the name would resolve to this member, which would
// call itself endlessly.
engine::Transform* SkinnedMeshUtils::FindChildByName(const std::string& name, engine::Transform* start) {
    return PaperdollSpace::FindChildByName(name, start);
}

}  // namespace game::PaperdollSpace
