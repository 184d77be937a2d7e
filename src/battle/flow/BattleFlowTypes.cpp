/*
 * Enters the battle flow's component types in the engine's type registry, each under a text name
 * that level data can use to refer to it. One function does the whole job with one add call per
 * type, and it keeps no state of its own: all results go into the registry passed in. The strings
 * spell the C++ class names but are separate from them, so renaming a class leaves levels
 * untouched only while its string stays as it is.
 */
#include "battle/flow/BattleFlowTypes.h"

#include "battle/flow/AvatarSpawn.h"
#include "battle/flow/CollisionEventHelperEx.h"
#include "battle/flow/FunctionTriggerHelper.h"
#include "battle/flow/MoveForArt.h"
#include "battle/flow/PVETrigger.h"
#include "battle/flow/RebornPoint.h"
#include "battle/flow/RoomTankManager.h"
#include "battle/flow/SceneBattle.h"
#include "battle/flow/SceneGarage.h"
#include "battle/flow/SceneKnockDown.h"
#include "battle/flow/ToggleTriggerHelper.h"
#include "battle/flow/TutorialEventTrigger.h"
#include "battle/flow/TutorialScene.h"
#include "battle/flow/ai/AITankPlayer.h"
#include "battle/flow/ai/LuaTankAvatar.h"
#include "battle/flow/cameras/CameraController.h"
#include "battle/flow/cameras/CameraFollow.h"
#include "battle/flow/cameras/CameraPatrol.h"
#include "battle/flow/cameras/CameraPreview.h"
#include "battle/flow/cameras/CameraRun.h"
#include "battle/flow/cameras/CameraShare.h"
#include "battle/flow/cameras/CameraSmoothFollow.h"
#include "battle/flow/cameras/CaptureMiniPoint.h"
#include "battle/flow/cameras/TowerAttackNPC.h"
#include "battle/flow/cameras/TriggerAttackNPC.h"
#include "battle/flow/minimap/MiniMap.h"
#include "battle/flow/minimap/MiniMapShadow.h"
#include "battle/flow/minimap/MinimapRegister.h"
#include "battle/flow/npc/AirplaneAttackNPC.h"
#include "battle/flow/npc/BuildingRegister.h"
#include "battle/flow/npc/DestroyNPC.h"
#include "battle/flow/npc/NPCBoss.h"
#include "battle/flow/npc/NPCBuilding.h"
#include "engine/TypeRegistry.h"

namespace game {

// The add template takes the component class itself, which is why the headers of the types are
// included above instead of forward declarations. A new component needs its header there and one
// line here, with exactly the string that levels write.
void registerBattleFlowTypes(engine::TypeRegistry& types) {
    types.add<AITankPlayer>("AITankPlayer");
    types.add<AvatarSpawn>("AvatarSpawn");
    types.add<CameraController>("CameraController");
    types.add<CameraFollow>("CameraFollow");
    types.add<CameraPatrol>("CameraPatrol");
    types.add<CameraPreview>("CameraPreview");
    types.add<CameraRun>("CameraRun");
    // CameraRunold has no include named after it and is declared by one of the headers above. The
    // same goes for PathNode, NPCControlBase and DestroyParticle, so an include that seems
    // needless may still carry one of them.
    types.add<CameraRunold>("CameraRunold");
    types.add<CameraShare>("CameraShare");
    types.add<CameraSmoothFollow>("CameraSmoothFollow");
    types.add<CaptureMiniPoint>("CaptureMiniPoint");
    // The static describe of this class names its four list fields as well, so those strings are
    // tied to scene data just as the type name is.
    types.add<CollisionEventHelperEx>("CollisionEventHelperEx");
    types.add<FunctionTriggerHelper>("FunctionTriggerHelper");
    types.add<MoveForArt>("MoveForArt");
    types.add<PathNode>("PathNode");
    types.add<PVETrigger>("PVETrigger");
    types.add<RebornPoint>("RebornPoint");
    types.add<RoomTankManager>("RoomTankManager");
    types.add<SceneBattle>("SceneBattle");
    types.add<SceneGarage>("SceneGarage");
    types.add<SceneKnockDown>("SceneKnockDown");
    types.add<ToggleTriggerHelper>("ToggleTriggerHelper");
    types.add<TutorialEventTrigger>("TutorialEventTrigger");
    types.add<TutorialScene>("TutorialScene");
    types.add<MinimapRegister>("MinimapRegister");
    types.add<MiniMap>("MiniMap");
    types.add<MiniMapShadow>("MiniMapShadow");
    types.add<NPCControlBase>("NPCControlBase");
    types.add<NPCBuilding>("NPCBuilding");
    types.add<NPCBoss>("NPCBoss");
    types.add<BuildingRegister>("BuildingRegister");
    types.add<AirplaneAttackNPC>("AirplaneAttackNPC");
    types.add<DestroyNPC>("DestroyNPC");
    types.add<DestroyParticle>("DestroyParticle");
    types.add<TowerAttackNPC>("TowerAttackNPC");
    types.add<TriggerAttackNPC>("TriggerAttackNPC");
    types.add<LuaTankAvatar>("LuaTankAvatar");
}

}  // namespace game
