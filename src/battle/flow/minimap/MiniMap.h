#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "services/room_team/RMKillMsg.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace game {

class Avatar;
class MiniMapShadow;

// One marker of the minimap.
struct MiniPoint {
    enum MPOINT_TYPE { DEFAULT = 0, FIXED = 1 };

    MPOINT_TYPE pointType = DEFAULT;
    engine::Ref<engine::Transform> pointTrans;
    engine::Ref<engine::ui::Image> img;  // none for markers whose object another party made
    engine::Ref<Avatar> target;          // none for pick-up and fixed markers
    glm::vec3 fixedPosition{0.0f};
    std::int64_t uId = 0;  // a tank's entity id or a scene trigger's id
    bool isPlayer = false;
    bool isTank = false;
    std::uint32_t supperTipId = 0;  // the super-player tip effect; 0 = none
    std::string oldImgIcon;         // the own sprite while the robber icon shows; empty = none saved
    std::string guid;
    bool isHide = false;
    // Made to follow a target: once the target is gone the marker stays where it was.
    bool followsTarget = false;
};

// The battle screen's minimap: the level's map image, one marker per tank, markers of pick-ups and
// markers others place. Each physics step it moves the markers (or the map) with the world, hides the
// tanks no friendly tank detects and hands the friendly tanks' view circles to the fog.
class MiniMap : public engine::Component {
public:
    enum MiniMapType { MMT_PLAYER_FIXED = 0, MMT_PLAYER_MOVE = 1 };
    static inline const glm::vec2 robCoinSize{25.0f, 25.0f};

    // Set in the battle scene.
    engine::Ref<engine::GameObject> pointPrefab;
    std::string playerImg, teamImg, enemyImg, coinImg, ddImg;  // sprite names
    engine::Ref<engine::GameObject> triggerPrefab;
    engine::Ref<engine::GameObject> supperPlayerTipPrefab;
    engine::Ref<engine::Transform> pointRoot;
    engine::Ref<engine::Transform> containerRoot;
    engine::Ref<MiniMapShadow> minimapShadow;
    bool isTur = false;
    engine::Ref<engine::GameObject> FightCountParentObj;
    engine::Ref<engine::ui::Image> mapImg;
    float uiSize = 1;
    int mmType = MMT_PLAYER_MOVE;
    float miniMapScaleRatio = 0;
    float miniMapShadowScaleRatio = 0;
    glm::vec3 origOffset{0.0f};
    engine::Ref<engine::Transform> centerobj;

    std::vector<MiniPoint> miniPoints;
    engine::Transform* mTrans = nullptr;
    bool isBigMap = false;
    bool isInit = false;
    engine::Ref<engine::ui::RectTransform> mapTrans;
    bool isOver = false;
    int _miniId = 0;
    bool tmpIsMMFixed = false;

    MiniMap();
    // The running engine's minimap, or null.
    static MiniMap* instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Once per physics step, after every object's own step, so that the markers show where the tanks
    // went in it.
    void physicsStep();

    void msgMiniCreate(Avatar* avatar);
    void msgMiniDestroy(std::int64_t uId);
    void msgMiniPdUpdate(std::int64_t userId, std::string turretItemno);
    void msgSceneTriggerEnter(std::int64_t triggerId, glm::vec3 position);
    void msgSceneTriggerLeave(std::int64_t triggerId);
    std::string CreatePointToMinimap(engine::Transform* trans, glm::vec3 fixedPos, const std::string& guid,
                                     Avatar* target);
    void RemovePointFromMinimap(const std::string& guid);
    void onClean();
    glm::vec3 centertPointPosition3D() const;
    void reSetMiniMapSize(float mapSize);
    std::string miniMapIDGenerate(const std::string& ext);

    // Event handlers.
    void TankBorn(std::int64_t tankId);
    void msgKill(RMKillMsg kill);
    void msgAvatarHideNotice(std::int64_t tankId, bool hidden);
    void msgBattleOver(std::int64_t mvpId);
    void msgSetRobDD(std::int64_t userId, std::int32_t count, std::string kind);

    // The marker of that id, or null.
    MiniPoint* findPoint(std::int64_t uId);
    // World to map: the local position of a marker for a world point.
    glm::vec3 mapPosition(const glm::vec3& world) const;

    static void describe(engine::TypeBuilder<MiniMap>& t);

private:
    void listen(bool on);
    void updateMapFixed();
    void updatePlayerFixed();
    void mmCheckInView(MiniPoint& point);
    // Rotates the own marker against the turret's yaw; false without a turret.
    bool turnWithTurret(MiniPoint& point);
    // Pops the marker's tip effect and destroys its object.
    void destroyPoint(MiniPoint& point);
    void place(MiniPoint& point, const glm::vec3& world);
    static void setTipActive(std::uint32_t tipId, bool active);

    bool listening_ = false;
    std::uint64_t stepSystem_ = 0;
    Callback<std::int64_t> born_, over_;
    Callback<RMKillMsg> kill_;
    Callback<std::int64_t, bool> hide_;
    Callback<std::int64_t, std::int32_t, std::string> robDD_;
};

}  // namespace game
