#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/Callback.h"
#include "core/PointInfo.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

// Watches level loads (each is announced on the event bus) and keeps a current scene key with its
// light maps, ambient light and anchor points. Lives on the persistent root object.
class SceneManager : public engine::Component {
public:
    enum class GAME_SCENE_TAG { NONE };

    struct LightMapInfo {
        std::string sceneKey;
        std::vector<std::string> textures;
    };
    struct RenderSettingInfo {
        std::string sceneKey;
        glm::vec4 ambientLight{0, 0, 0, 1};
    };

    static inline SceneManager* instance = nullptr;

    std::map<std::string, PointInfo> avtPoints_;
    std::vector<LightMapInfo> preLightMaps;
    std::vector<RenderSettingInfo> ambientLightMaps;
    std::map<std::string, std::vector<std::string>> sceneLightMaps;
    GAME_SCENE_TAG curGameSceneTag = GAME_SCENE_TAG::NONE;
    std::string curSceneKey;
    bool isDebug = false;
    glm::vec2 scrollPos{0, 0};

    // What the current scene applied: its light maps in order and its ambient colour (the host has no
    // renderer to hand them to).
    std::vector<std::string> currentLightMaps;
    std::optional<glm::vec4> ambientLight;

    static void describe(engine::TypeBuilder<SceneManager>& t) {}

    // Builds the light-map table; a scene key listed twice raises ArgumentError.
    void Awake() override;
    void OnDestroy() override;
    void OnLevelWasLoaded(std::string_view levelName) override;

    void scmReleaseScene();
    void scmLoadScene(const std::string& sceneKey, const std::string& avtPointKey, const Callback<bool>& cb);
    bool scmTeleport(const std::string& sceneKey, const std::string& avtPointKey);
    bool scmTeleportCharacter(const std::string& key);
    std::optional<PointInfo> scmGetPointTransform(const std::string& key) const;
    void scmLoadLevelSync(const std::string& levelKey);
    void _scmLoadLightMaps();
    void _scmLoadRenderSetting();
};

}  // namespace game
