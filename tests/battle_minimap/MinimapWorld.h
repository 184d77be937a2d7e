/*
 * Supplies the level, tanks and hand-assembled MiniMap that the minimap tests share. SetUp points
 * asset loading at the samples, registers the sprites and creates the level's register; a test
 * then places tanks with tankAt() and calls makeMap(), which starts the map before returning.
 * Tanks that the map should know at its start, above all the player's own, must therefore be
 * placed first. TearDown resets the current player and the asset path, which are static and would
 * otherwise reach later tests.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/flow/minimap/MiniMap.h"
#include "battle/flow/minimap/MiniMapShadow.h"
#include "battle/flow/minimap/MinimapRegister.h"
#include "battle/tanks/entity/PlayerAvatar.h"
#include "battle_tanks/BuffTestWorld.h"
#include "battle_tanks/TankModelTemplates.h"
#include "engine/Application.h"
#include "engine/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "startup/ComponentTypes.h"

namespace game {

// The logged-in player's room (user 1001 on team 1) in a level whose register maps 100 world units
// on the map sprite "map" centred on `origin`; tanks are placed by hand and, when asked, built from the
// sample parts so that they carry a turret.
class MinimapWorld : public BuffTestWorld {
protected:
    static constexpr std::int64_t kMate = 2002, kEnemy = 3003;

    void SetUp() override {
        BuffTestWorld::SetUp();
        registerComponentTypes(engine::TypeRegistry::global());
        savedAssets_ = engine::Application::streamingAssetsPath();
        engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
        // Answers at once, calling done before it returns, and picks the template by a part of the
        // asset's name; whatever is neither chassis nor turret gets the spark. It captures this,
        // so it must not be called after the fixture is gone.
        TemplateLibrary::current().loader = [this](const std::string&, const std::string& asset,
                                                   TemplateCallback done) {
            if (asset.find("chassis") != std::string::npos)
                done(tank_models::chassisTemplate());
            else if (asset.find("turret") != std::string::npos)
                done(tank_models::turretTemplate());
            else
                done(spark);
        };
        auto& sprites = engine::ui::SpriteLibrary::of(*world);
        // Sprites are found by name, so these have to match the names set on the level and in
        // makeMap().
        for (const char* name : {"map", "own", "team", "enemy"}) sprites.addColour(name, {1, 1, 1, 1});
        level = world->createObject("Level")->AddComponent<MinimapRegister>();
        level->minimapTex = "map";
        level->realSize = 100;
        // The origin is copied here. Changing it in a test body has no effect on the level; set
        // originalOffset there instead, before makeMap().
        level->originalOffset = origin;
    }
    void TearDown() override {
        // Cleared before the base class takes the world down, so that the static pointer does not
        // outlast the tank.
        PlayerAvatar::set(nullptr);
        engine::Application::setStreamingAssetsPath(savedAssets_);
        BuffTestWorld::TearDown();
    }

    // A room tank at a place with its view range; with `built` it wears the sample parts.
    TankAvatar* tankAt(std::int64_t id, std::int64_t team, glm::vec3 at, float view = 100,
                       bool built = false) {
        // The member and the tank record are both in the room before onInit() runs, so a lookup by
        // id from there can succeed.
        room().users.set(id, member(id, team));
        auto record = RoomTeamTest::tank(id);
        record->set_view(view);
        if (built) {
            record->set_chassisEquipno(std::string("1001"));
            record->set_turretEquipno(std::string("2001"));
            record->set_paintEquipno(std::string("3001"));
        }
        room().tanks.set(id, record);
        auto* t = world->createObject("TankAvatar_" + std::to_string(id))->AddComponent<TankAvatar>();
        t->transform()->setPosition(at);
        t->onInit(record);
        // Set again so that the tank stands at the requested place whatever onInit() did to its
        // transform.
        t->transform()->setPosition(at);
        // Only the id kMe becomes the current player; without such a tank there is no own marker
        // to test.
        if (id == kMe) PlayerAvatar::set(t);
        return t;
    }
    engine::GameObject* wall(glm::vec3 at) {
        auto* w = world->createObject("Wall");
        w->transform()->setPosition(at);
        // Thin along x and wide along y and z, so it blocks a line of sight that runs along x,
        // such as from 0 to 80 with the wall at 40.
        w->AddComponent<engine::BoxCollider>()->setSize({1, 10, 10});
        return w;
    }

    // A minimap of side 200 with its map image, the marker roots and, with `fog`, a view fog.
    MiniMap* makeMap(int type = MiniMap::MMT_PLAYER_MOVE, bool fog = true) {
        auto* go = world->createObject("MiniMap");
        // Kept inactive until the fields are filled in. Started earlier, the map would find
        // neither its image nor its roots and templates.
        go->SetActive(false);
        go->AddComponent<engine::ui::RectTransform>();
        auto* image = world->createObject("Map");
        image->AddComponent<engine::ui::RectTransform>();
        image->transform()->SetParent(go->transform(), false);
        auto* points = world->createObject("Points");
        points->AddComponent<engine::ui::RectTransform>();
        // Markers under the map image move with it, while the container hangs beside the image and
        // stays in place; the fixed-player mode relies on this difference.
        points->transform()->SetParent(image->transform(), false);
        auto* container = world->createObject("Container");
        container->AddComponent<engine::ui::RectTransform>();
        container->transform()->SetParent(go->transform(), false);
        pointTemplate = world->createObject("Point");
        pointTemplate->AddComponent<engine::ui::RectTransform>();
        // Templates are inactive so that they do not act as markers themselves. Each call makes
        // new ones and overwrites the members, which then refer to the latest map.
        pointTemplate->SetActive(false);
        triggerTemplate = world->createObject("Pickup");
        triggerTemplate->AddComponent<engine::ui::RectTransform>();
        triggerTemplate->SetActive(false);
        tipTemplate = world->createObject("Tip");
        tipTemplate->SetActive(false);
        auto* map = go->AddComponent<MiniMap>();
        map->mapImg = image->AddComponent<engine::ui::Image>();
        map->pointRoot = points->transform();
        map->containerRoot = container->transform();
        map->pointPrefab = pointTemplate;
        map->triggerPrefab = triggerTemplate;
        map->supperPlayerTipPrefab = tipTemplate;
        map->playerImg = "own";
        map->teamImg = "team";
        map->enemyImg = "enemy";
        // With the level's real size of 100 this gives a scale of 2 map units per world unit.
        map->uiSize = 200;
        map->mmType = type;
        // Without fog the shadow member is left as it was: null, or the one from an earlier call.
        if (fog) {
            auto* shade = world->createObject("Fog");
            shade->AddComponent<engine::ui::RectTransform>();
            shade->transform()->SetParent(go->transform(), false);
            shadow = shade->AddComponent<MiniMapShadow>();
            shadow->minimapShadowShader = "MinimapFog";
            shadow->shadowImg = shade->AddComponent<engine::ui::Image>();
            map->minimapShadow = shadow;
        }
        go->SetActive(true);
        frame();  // its start
        return map;
    }
    // Gives null for an unknown id. The pointer leads into the map's own list, so fetch it again
    // after markers are added or removed.
    static MiniPoint* point(MiniMap* map, std::int64_t id) { return map->findPoint(id); }
    // Looks at the image's enabled flag and not at the object's active state, so it does not
    // notice a pick-up marker that was deactivated.
    static bool shown(MiniMap* map, std::int64_t id) {
        const MiniPoint* p = map->findPoint(id);
        return p && p->img && p->img->enabled();
    }

    glm::vec3 origin{0.0f};
    MinimapRegister* level = nullptr;
    MiniMapShadow* shadow = nullptr;
    engine::GameObject* pointTemplate = nullptr;
    engine::GameObject* triggerTemplate = nullptr;
    engine::GameObject* tipTemplate = nullptr;

private:
    std::string savedAssets_;
};

}  // namespace game
