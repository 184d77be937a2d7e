/*
 * Fetches the marker model when the level is loaded, puts a copy on the capture points of the
 * room's scene and gives each copy its material, kept in s_capturePoints under the capture id. A
 * later change of team goes through that map alone, so recolouring a point needs no search in the
 * scene. The map is emptied before the battle load, so an id from the last battle finds nothing to
 * tint.
 */
#include "battle/flow/GFBattleCaptureTeam.h"

#include <fmt/format.h>

#include "data/DataAccessor.h"
#include "data/DataCapture.h"
#include "data/DataScene.h"
#include "data/SceneInfo.h"
#include "engine/AssetBundle.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "resources/ResHolder.h"
#include "resources/ResourceManager.h"
#include "services/room_team/RoomCaster.h"

namespace game {
namespace {

constexpr const char* kMarkerBundle = "scene_capture_mod_flag";
constexpr const char* kMarkerModel = "scope";

}  // namespace

void GFBattleCaptureTeam::gfLoad() {
    s_capturePoints.clear();
    battleLoad();
}

void GFBattleCaptureTeam::OnLevelWasLoaded(const std::string& levelName) {
    // The resource arrives either as a ready prefab or as a bundle whose text has to be parsed
    // into one. The instantiated model is only a template: the markers are copies of it, so it is
    // destroyed once they are placed.
    ResourceManager::Instance().GetSignleAsset(
        kMarkerBundle, [](const std::string&, const ResourceObject& res) {
            if (res.prefab) {
                if (auto* model = engine::Object::Instantiate(*res.prefab)) {
                    placeMarkers(*model);
                    engine::Object::Destroy(model);
                }
            } else if (res.bundle) {
                if (const auto text = res.bundle->LoadAsset(kMarkerModel)) {
                    const auto prefab = engine::Prefab::parse(*text, kMarkerModel);
                    if (auto* model = engine::Object::Instantiate(prefab)) {
                        placeMarkers(*model);
                        engine::Object::Destroy(model);
                    }
                }
            }
            // Reached whether or not a model was found, so the request is paired with an unload
            // either way.
            ResourceManager::Instance().UnloadAssetBundle(kMarkerBundle);
        });
    BattleGameFrame::OnLevelWasLoaded(levelName);
}

void GFBattleCaptureTeam::placeMarkers(const engine::GameObject& model) {
    const std::string sceneId = roomSceneId();
    if (!RoomCaster::instance || sceneId.empty()) return;
    const auto& data = DataAccessor::instance();
    const auto scenes = data.sceGetData();
    const auto scene = scenes ? scenes->dtsGetInfo(sceneId) : nullptr;
    const auto captures = data.getData<DataCapture>("capture");
    if (!scene || !captures || scene->capturepoints.empty()) return;
    const auto* source = model.GetComponentInChildren<engine::MeshRenderer>();
    // Only the first group of capture points is used, and the empty check above is what makes
    // index 0 valid. A point without a row in the capture table gets no marker.
    for (const auto& [id, position] : scene->capturepoints[0]) {
        const auto mode = captures->rows().find(id);
        if (!mode) continue;
        auto* marker = engine::Object::Instantiate(model);
        marker->transform()->setPosition(position);
        // The radius stretches the marker on the ground only: a radius of 8 gives the scale (8, 1,
        // 8).
        marker->transform()->setLocalScale(glm::vec3(mode->radius, 1.0f, mode->radius));
        auto* renderer = marker->GetComponentInChildren<engine::MeshRenderer>();
        engine::Debug::Log(fmt::format(" mRender = {0}", renderer ? renderer->gameObject()->name() : "null"));
        if (!renderer) continue;
        // The copy's first material, or the model's where the copy holds none yet.
        auto original = renderer->sharedMaterial();
        if (!original && source) original = source->sharedMaterial();
        std::shared_ptr<engine::Material> material;
        ResHolder::getMaterial(mode->id, material, original);
        if (!material) continue;
        if (renderer->sharedMaterials.empty())
            renderer->sharedMaterials.push_back(material);
        else
            renderer->sharedMaterials[0] = material;
        s_capturePoints[mode->id] = material;
        onCaptureTeamChanged(mode->id, glm::vec4(1.0f));
    }
}

void GFBattleCaptureTeam::onCaptureTeamChanged(const std::string& captureId, glm::vec4 colour) {
    // The comparison is exact and includes alpha: (1, 1, 1, 1) turns into the unheld colour, while
    // (1, 1, 1, 0.5) stays white.
    if (colour == glm::vec4(1.0f)) {
        colour.r = s_unCaptureColor.r;
        colour.g = s_unCaptureColor.g;
        colour.b = s_unCaptureColor.b;
    }
    const auto it = s_capturePoints.find(captureId);
    if (it != s_capturePoints.end() && it->second)
        it->second->SetColor("_TintColor", glm::vec4(colour.r, colour.g, colour.b, 0.5f));
}

}  // namespace game
