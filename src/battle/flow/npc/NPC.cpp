/*
 * Gives room-placed objects their model, lock points and spell start. npcLoadAsset takes the
 * entity off the visible list and starts loading; cbModelLoadFinished then attaches the model,
 * finds its animator and triggers, and lists the entity again. A spell goes through readSpell,
 * spellCast and spellRelease, which share a SpellTake that records the template and whether a
 * reference has to be dropped.
 */
#include "battle/flow/npc/NPC.h"

#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/LockData.h"
#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "core/RenderUtil.h"
#include "data/DataAccessor.h"
#include "data/DataSkill.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Renderer.h"
#include "protocol/room/room_records.h"
#include "resources/AssetBundleManager.h"
#include "resources/AudioTrigger.h"
#include "resources/PaperdollCaster.h"
#include "resources/ParticleTrigger.h"
#include "resources/TemplateLibrary.h"

namespace game {

// Once a model has loaded its transform gives the position; until the control has an owner, the
// last known position stands in.
template <class NPCTYPE>
glm::vec3 NPC<NPCTYPE>::position() const {
    if (const engine::Transform* owner = gameAvatarCtrl_.owner()) return owner->position();
    return lastPosition();
}

// Must run before a model finishes loading, since cbModelLoadFinished looks for renderers under
// seo.
template <class NPCTYPE>
void NPC<NPCTYPE>::npcAwake() {
    chmOnAwake();
    hAnimation = std::make_unique<AnimationCaster>();
    seo = gameObject();
}

// Can be called again to change the model: lock points and the sound trigger of the old one are
// dropped first. Three paths fill parts 101, 102 and 103. With no paths the entity stays off the
// visible list.
template <class NPCTYPE>
void NPC<NPCTYPE>::npcLoadAsset(const std::vector<std::string>& paths) {
    lockPoints.clear();
    audioTrigger = nullptr;
    EntityManager::PopVisibleEntity(entityId());
    if (!paperdollHandle || paths.empty()) return;
    for (std::size_t i = 0; i < paths.size(); ++i)
        paperdollHandle->padSetModel(kFirstModelPart + static_cast<int>(i), paths[i], false, nullptr, false);
    engine::Ref<NPC> self(this);
    // Set before padRefresh starts the load, so that a failure finds its handler in place.
    paperdollHandle->loadAbandoned = [self, paths] {
        if (self)
            Logger::LogError("NPC " + std::to_string(self->entityId()) + ": a model of " + paths.front() +
                                 (paths.size() > 1 ? " and the others" : "") + " did not load; not built",
                             "red");
    };
    paperdollHandle->padRefresh(
        [self] {
            if (self) self->cbModelLoadFinished();
        },
        false);
}

template <class NPCTYPE>
void NPC<NPCTYPE>::cbModelLoadFinished() {
    engine::GameObject* model = paperdollHandle ? paperdollHandle->spdGetModel(kFirstModelPart) : nullptr;
    // Attached before the lookups below, which search only among this object's children.
    if (model) model->transform()->SetParent(transform(), false);
    animation = GetComponentInChildren<engine::Animator>(true);
    audioTrigger = GetComponentInChildren<AudioTrigger>(true);
    particleTrigger = GetComponentInChildren<ParticleTrigger>(true);
    // One RenderUtil per object is enough: it goes on the first enabled renderer, and an existing
    // one is kept, so a reload adds no second.
    if (seo && !seo->template GetComponentInChildren<RenderUtil>(true)) {
        for (auto* renderer : seo->template GetComponentsInChildren<engine::Renderer>(true)) {
            if (!renderer->enabled()) continue;
            renderer->gameObject()->template AddComponent<RenderUtil>()->curEntity = this;
            break;
        }
    }
    // From here on position() follows the model. It is set before the entity is listed and the
    // portrait event goes out, so listeners already see the model's place.
    if (model) gameAvatarCtrl_.setOwner(model->transform());
    EntityManager::PushVisibleEntity(entityId());
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_PORTRAIT_CREATE), entityId(), getTransform(), false);
}

template <class NPCTYPE>
void NPC<NPCTYPE>::lockPointInit(const std::vector<engine::Ref<LockPoint>>& points) {
    lockPoints.clear();
    for (const auto& point : points)
        if (point) lockPoints.emplace_back(entityId(), point->transform(), point->lockPartName);
}

template <class NPCTYPE>
std::optional<NpcSpell> NPC<NPCTYPE>::readSpell(const std::string& spellId) {
    const auto skills = DataAccessor::instance().skillGetData();
    if (!skills) return std::nullopt;
    // An exception from any of the lookups drops the whole spell, so callers never get a
    // half-filled one.
    try {
        NpcSpell spell;
        spell.asset = skills->skillGetAsset(spellId);
        spell.castTime = skills->skillGetCastTime(spellId);
        spell.duration = skills->skillGetDuration(spellId);
        spell.hardPoints = skills->skillGetHP(spellId);
        return spell;
    } catch (const std::exception& e) {
        Logger::LogError("spell " + spellId + ": " + e.what(), "red");
        return std::nullopt;
    }
}

// Id and spell are taken by value because the routine outlives the caller's arguments across its
// waits. The take is shared because a late load may still write to it.
template <class NPCTYPE>
engine::Routine NPC<NPCTYPE>::spellCast(std::string spellId, NpcSpell spell,
                                        std::shared_ptr<SpellTake> take) {
    if (animation) animation->SetBool(spellId, true);
    const auto clock = [] { return engine::Engine::currentClock().time(); };
    // A kept template leaves taken false, so spellRelease has nothing to drop for this fire.
    if (const auto it = spellPrefabs_.find(spell.asset); it != spellPrefabs_.end() && it->second) {
        take->templ = it->second;
    } else {
        auto done = std::make_shared<bool>(false);
        engine::Ref<NPC> self(this);
        take->taken = true;
        TemplateLibrary::current().load(
            spell.asset, spell.asset, [self, take, done, key = spell.asset](engine::GameObject* t) {
                *done = true;
                if (!t) {
                    Logger::LogWarning("spell template " + key + " did not load", "yellow");
                    return;
                }
                // The take is filled even if the object is gone by now; only keeping the template
                // for later fires needs the object.
                take->templ = t;
                if (self) self->spellPrefabs_[key] = t;
            });
        // A loader that never answers holds the spell no longer than a model part's load.
        const double loadStart = clock();
        while (!*done && clock() - loadStart < PaperdollSpace::PaperdollCaster::kPartLoadSeconds)
            co_await engine::NextFrame{};
    }
    // The cast time starts after the load wait: a load of 0.5 seconds and a cast time of 2 end the
    // routine at about 2.5. A template still missing gets this time to arrive; if it comes after
    // 0.3 seconds, the remaining 1.7 are waited out below.
    const double waitStart = clock();
    while (!take->templ && clock() - waitStart < spell.castTime) co_await engine::NextFrame{};
    const double remaining = spell.castTime - (clock() - waitStart);
    if (remaining > 0) co_await engine::WaitForSeconds{remaining};
}

template <class NPCTYPE>
void NPC<NPCTYPE>::spellRelease(const NpcSpell& spell, const SpellTake& take) {
    if (!take.taken) return;
    // The take counted on the bundle under the name the load picked ("Effect/x" loads as "x").
    auto& bundles = AssetBundleManager::current();
    bundles.UnloadAssetBundle(bundles.RemapVariantName(spell.asset, false), false);
}

// The member bodies live in this source file, so another NPCTYPE needs its own instantiation line
// here or its users will not link.
template class NPC<protocol::RoomBuilding>;

}  // namespace game
