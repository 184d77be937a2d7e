/*
 * Gives a tank model its own material copies, keyed by material name, so that a tint, paint or
 * sticker set on a copy shows in every slot that uses it. OnRenderInit fills the maps and key
 * lists, and the setters work through them, so they find nothing to change before it has run.
 * OnRenderHide puts the hide material into the slots but leaves the copies in materialMap, from
 * which OnRenderEnable rebuilds the slots by key. Renderers first met while hiding are recorded as
 * extras and leave renderIdCache when the tank is shown again.
 */
#include "battle/tanks/model/TankRender.h"

#include <algorithm>
#include <set>

#include "core/Logger.h"
#include "engine/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "resources/ResHolder.h"

namespace game {
namespace {

constexpr const char* kChannelCount = "_ChannelCount";
constexpr const char* kUseSticker = "_UseSticker";
constexpr const char* kShadow = "Shadow";

bool isParticleRenderer(const engine::Renderer& r) {
    return dynamic_cast<const engine::ParticleSystemRenderer*>(&r) != nullptr;
}

std::vector<engine::Renderer*> renderersUnder(engine::GameObject* go) {
    return go ? go->GetComponentsInChildren<engine::Renderer>(true) : std::vector<engine::Renderer*>{};
}

void eraseAll(std::vector<std::string>& keys, const std::string& key) {
    keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
}

}  // namespace

// Drops a renderer's cache entry together with the materials its slots named and their places in
// both key lists, so neither list names a material erased here.
void TankRender::forget(std::int64_t renderId) {
    auto it = renderIdCache.find(renderId);
    if (it == renderIdCache.end()) return;
    for (const auto& key : it->second) {
        materialMap.erase(key);
        eraseAll(detailKeys, key);
        eraseAll(stickerRenderKeys, key);
    }
    renderIdCache.erase(it);
}

void TankRender::OnRenderInit(engine::GameObject* go, int layer) {
    const auto renderers = renderersUnder(go);
    std::set<std::int64_t> fresh;
    // Renderers of the former model that are no longer under `go` are forgotten; this needs the
    // old modelRenders, so it comes before the clear. With old ids 1, 2, 3 and new ids 2, 3, 4,
    // only 1 is forgotten, 2 and 3 keep their cache entries and 4 goes through the loop below.
    for (auto* r : renderers) fresh.insert(r->GetInstanceID());
    for (auto& old : modelRenders)
        if (old && !fresh.contains(old->GetInstanceID())) forget(old->GetInstanceID());
    isHide = false;
    extRenderIds.clear();
    extMatKeys.clear();
    modelRenders.clear();

    for (auto* r : renderers) {
        if (isParticleRenderer(*r) || renderIdCache.contains(r->GetInstanceID())) continue;
        r->gameObject()->setLayer(layer);
        const auto shared = r->sharedMaterials;
        auto slots = r->materials();
        std::vector<std::string> keys;
        for (std::size_t i = 0; i < shared.size() && i < slots.size(); ++i) {
            const std::string key = slots[i] ? slots[i]->name : std::string();
            // Paintable means the shader has a channel count other than 1: a count of 3 qualifies,
            // a count of 1 or no such property does not.
            const bool paintable =
                shared[i] && shared[i]->HasProperty(kChannelCount) && shared[i]->GetInt(kChannelCount) != 1;
            // Slots with the same material name share one copy, so a key enters detailKeys only
            // with the first slot that brings it.
            if (!materialMap.contains(key)) {
                MaterialPtr copy;
                ResHolder::getMaterial(key, copy, slots[i]);
                if (copy) {
                    materialMap[key] = copy;
                    if (paintable) detailKeys.push_back(key);
                }
            }
            keys.push_back(key);
            // Pushed per slot, so a key used by two slots is listed twice; setSticker then sets
            // the same texture twice, to the same effect.
            if (shared[i] && shared[i]->HasProperty(kUseSticker) && shared[i]->GetInt(kUseSticker) != 0)
                stickerRenderKeys.push_back(key);
            auto it = materialMap.find(key);
            slots[i] = it == materialMap.end() ? nullptr : it->second;
        }
        r->setMaterials(std::move(slots));
        renderIdCache[r->GetInstanceID()] = std::move(keys);
    }
    // Particle renderers are listed here too, though they have no cache entry.
    for (auto* r : renderers) modelRenders.emplace_back(r);
    setColor(glm::vec4(1.0f));
}

void TankRender::setColor(const glm::vec4& color) {
    for (const auto& key : detailKeys)
        if (auto it = materialMap.find(key); it != materialMap.end() && it->second)
            it->second->SetColor("_Color", color);
}

void TankRender::setPaint(const std::string& paintTexture) {
    if (paintTexture.empty()) return;
    for (const auto& key : detailKeys)
        if (auto it = materialMap.find(key); it != materialMap.end() && it->second)
            it->second->SetTexture("_Detail", paintTexture);
}

void TankRender::setSticker(const std::string& stickerTexture) {
    for (const auto& key : stickerRenderKeys)
        if (auto it = materialMap.find(key); it != materialMap.end() && it->second)
            it->second->SetTexture("_Sticker", stickerTexture);
}

void TankRender::setMatOffset(std::int64_t renderId, const std::string& propertyKey,
                              const glm::vec2& offset) {
    auto cached = renderIdCache.find(renderId);
    if (cached == renderIdCache.end()) return;
    for (const auto& key : cached->second)
        if (auto it = materialMap.find(key); it != materialMap.end() && it->second)
            it->second->SetTextureOffset(propertyKey, offset);
}

void TankRender::OnRenderHide(engine::GameObject* go, const MaterialPtr& hideMat, bool isExtAdd,
                              bool isEnemy) {
    // isExtAdd lets another pass through while hidden, to cover parts added since the first one.
    if (isHide && !isExtAdd) return;
    isHide = true;
    const auto renderers = renderersUnder(go);
    for (auto* r : renderers) {
        const std::int64_t id = r->GetInstanceID();
        const bool cached = renderIdCache.contains(id);
        // This test comes before the particle one, so with isEnemy particle renderers are switched
        // off as well; otherwise they stay visible.
        if (isEnemy || r->name() == kShadow) {
            r->setEnabled(false);
            if (!cached) {
                modelRenders.emplace_back(r);
                extRenderIds.push_back(id);
            }
            continue;
        }
        if (isParticleRenderer(*r)) continue;
        // The cache entry gives the slot count and is left unchanged, so the tank's own materials
        // can be found again.
        if (cached) {
            r->setMaterials(std::vector<MaterialPtr>(renderIdCache[id].size(), hideMat));
            continue;
        }
        auto slots = r->materials();
        std::vector<std::string> keys;
        for (auto& slot : slots) {
            const std::string key = slot ? slot->name : std::string();
            if (!materialMap.contains(key) && slot) {
                // An unknown material is copied before its slot is overwritten, since the copy is
                // what OnRenderEnable puts back.
                materialMap[key] = std::make_shared<engine::Material>(*slot);
                extMatKeys.push_back(key);
            }
            keys.push_back(key);
            slot = hideMat;
        }
        r->setMaterials(std::move(slots));
        renderIdCache[id] = std::move(keys);
        extRenderIds.push_back(id);
        modelRenders.emplace_back(r);
    }
}

void TankRender::OnRenderEnable(bool isEnemy) {
    if (!isHide) return;
    for (auto& ref : modelRenders) {
        engine::Renderer* r = ref.get();
        if (!r) continue;
        if (isEnemy || r->name() == kShadow) {
            r->setEnabled(true);
            continue;
        }
        auto cached = renderIdCache.find(r->GetInstanceID());
        if (cached == renderIdCache.end()) continue;
        std::vector<MaterialPtr> slots;
        for (const auto& key : cached->second) {
            auto it = materialMap.find(key);
            slots.push_back(it == materialMap.end() ? nullptr : it->second);
        }
        r->setMaterials(std::move(slots));
    }
    // Extras leave the maps only after the loop above, which needs their keys and copies to
    // rebuild the slots.
    for (auto id : extRenderIds) renderIdCache.erase(id);
    extRenderIds.clear();
    for (const auto& key : extMatKeys) materialMap.erase(key);
    extMatKeys.clear();
    isHide = false;
}

void TankRender::OnFini() {
    isHide = false;
    materialMap.clear();
    renderIdCache.clear();
    modelRenders.clear();
    extMatKeys.clear();
    extRenderIds.clear();
    detailKeys.clear();
    stickerRenderKeys.clear();
    Logger::Log("><><><><><><><><><><><><> Tank Render clean.", "white");
}

TankRender::MaterialPtr TankRender::paintMaterial() const {
    auto it = materialMap.find("Detail");
    return it == materialMap.end() ? nullptr : it->second;
}

}  // namespace game
