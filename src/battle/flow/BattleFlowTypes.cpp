#include "battle/flow/BattleFlowTypes.h"

#include "battle/flow/AvatarSpawn.h"
#include "battle/flow/SceneBattle.h"
#include "battle/flow/TutorialEventTrigger.h"
#include "battle/flow/TutorialScene.h"
#include "battle/flow/cameras/CameraSmoothFollow.h"
#include "engine/TypeRegistry.h"

namespace game {

void registerBattleFlowTypes(engine::TypeRegistry& types) {
    types.add<AvatarSpawn>("AvatarSpawn");
    types.add<CameraSmoothFollow>("CameraSmoothFollow");
    types.add<PathNode>("PathNode");
    types.add<SceneBattle>("SceneBattle");
    types.add<TutorialEventTrigger>("TutorialEventTrigger");
    types.add<TutorialScene>("TutorialScene");
}

}  // namespace game
