/*
 * Announces level loads on the event bus, switches the current scene key together with its light
 * maps, and moves the player to named anchor points. Awake files the light maps by scene key and
 * scene loads look them up there, so it has to run first. A teleport to another scene releases the
 * old one before loading the new; within the same scene it just moves the player.
 */
#include "core/SceneManager.h"

#include "base/Errors.h"
#include "base/Services.h"
#include "core/CameraPatrolService.h"
#include "core/ClientConfig.h"
#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "core/ResourceService.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"

namespace game {

void SceneManager::Awake() {
    instance = this;
    // emplace keeps an entry that is already there and reports false, which is how a duplicate key
    // is noticed.
    for (const auto& entry : preLightMaps)
        if (!sceneLightMaps.emplace(entry.sceneKey, entry.textures).second)
            throw ArgumentError("Light maps of scene '" + entry.sceneKey + "' are listed twice");
}

void SceneManager::OnDestroy() {
    // If another instance has registered since, the pointer is its own and must survive this one's
    // destruction.
    if (instance == this) instance = nullptr;
}

void SceneManager::OnLevelWasLoaded(std::string_view levelName) {
    Logger::Log("level loaded " + std::string(levelName), "white");
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_GLOBAL_SCENE_LOADED), std::string(levelName), false);
}

void SceneManager::scmReleaseScene() {
    // An empty key means no scene is current, so a second release in a row does nothing.
    if (curSceneKey.empty()) return;
    Services::current().get<CameraPatrolService>().stopCameraPatrol();
    avtPoints_.clear();
    curSceneKey.clear();
    if (auto* root = engine::GameObject::FindWithTag(ClientConfig::TAG_SCENE_ROOT)) {
        const auto children = root->transform()->children();
        // The tagged root itself stays; its children are what gets destroyed.
        for (engine::Transform* child : children) engine::Object::Destroy(child->gameObject());
    }
    Services::current().get<ResourceService>().stopBackgroundAudio();
    Logger::Log("scmReleaseScene ok.", "white");
}

void SceneManager::scmLoadScene(const std::string& sceneKey, const std::string&, const Callback<bool>& cb) {
    if (sceneKey == curSceneKey) {
        if (cb) cb(true);
        return;
    }
    // Must be set before the light maps are loaded, because they are looked up by the current key.
    curSceneKey = sceneKey;
    _scmLoadLightMaps();
}

bool SceneManager::scmTeleport(const std::string& sceneKey, const std::string& avtPointKey) {
    if (sceneKey != curSceneKey) {
        scmReleaseScene();
        scmLoadScene(sceneKey, avtPointKey, nullptr);
    } else {
        scmTeleportCharacter(avtPointKey);
    }
    return true;
}

bool SceneManager::scmTeleportCharacter(const std::string& key) {
    const auto point = scmGetPointTransform(key);
    auto* player = engine::GameObject::FindWithTag(ClientConfig::TAG_PLAYER);
    // Both are checked before anything changes, so a failed teleport leaves the player where it
    // was and broadcasts nothing.
    if (!point || !player) {
        Logger::LogError("scmTeleportCharacter failed: point '" + key + "', player " +
                             (player ? "'" + player->name() + "'" : std::string("none")),
                         "red");
        return false;
    }
    // Sent ahead of the move, so code run by the broadcast still finds the player at the old
    // place.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_AVT_TELEPORT), key, false);
    player->transform()->setPosition(point->position);
    player->transform()->setEulerAngles(point->eulerAngles);
    player->transform()->setLocalScale(point->localScale);
    return true;
}

std::optional<PointInfo> SceneManager::scmGetPointTransform(const std::string& key) const {
    const auto it = avtPoints_.find(key);
    if (it == avtPoints_.end()) return std::nullopt;
    // Returned as a copy, which stays usable after a release clears the points.
    return it->second;
}

void SceneManager::scmLoadLevelSync(const std::string& levelKey) {
    engine::SceneManager::LoadSceneAsync(levelKey);
}

void SceneManager::_scmLoadLightMaps() {
    const auto it = sceneLightMaps.find(curSceneKey);
    // A scene needs an entry even if its texture list is empty.
    if (it == sceneLightMaps.end()) throw KeyNotFoundError("No light maps for scene '" + curSceneKey + "'");
    currentLightMaps = it->second;
}

void SceneManager::_scmLoadRenderSetting() {
    for (const auto& entry : ambientLightMaps) {
        // The first match wins; without one the previous ambient light stays.
        if (entry.sceneKey != curSceneKey) continue;
        ambientLight = entry.ambientLight;
        return;
    }
}

}  // namespace game
