/*
 * Registers the quest and achievement windows and their item classes, each under a string equal to
 * its class name.
 */
#include "screens/startup_login/QuestScreenTypes.h"

#include "engine/TypeRegistry.h"
#include "screens/startup_login/AchieveItem.h"
#include "screens/startup_login/AchievementMaxWindow.h"
#include "screens/startup_login/QuestItem.h"
#include "screens/startup_login/QuestMaxWindow.h"
#include "screens/startup_login/QuestRewardItem.h"

namespace game {

void registerQuestScreenTypes(engine::TypeRegistry& types) {
    types.add<QuestMaxWindow>("QuestMaxWindow");
    types.add<QuestItem>("QuestItem");
    types.add<QuestRewardItem>("QuestRewardItem");
    types.add<AchievementMaxWindow>("AchievementMaxWindow");
    types.add<AchieveItem>("AchieveItem");
    // This class and the next have no header named after them; their declarations come with the
    // achievement headers included above.
    types.add<AchieveWallItem>("AchieveWallItem");
    types.add<AcSkillItem>("AcSkillItem");
}

}  // namespace game
