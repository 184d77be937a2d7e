#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

struct ScoreInfo;

// A score tier: the emblem and name of its highest stage, a countdown to a moment, and one reward slot
// per stage with the mark of the player's own band.
class RankMyTopItem : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kCell = "Prefab/UI/Panel/RankMyTopItem";

    Callback<> callbackmethod;
    std::int32_t timepoint = 0;
    engine::Ref<engine::ui::Image> rankicon;
    engine::Ref<engine::ui::Text> rankname, ranktime;
    std::vector<engine::Ref<engine::GameObject>> rewardObjs, rewardmyscoresigns;
    std::vector<engine::Ref<engine::ui::Image>> rewardIcons;
    std::vector<engine::Ref<engine::ui::Text>> rewardCounts;

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // A RankMyTopInfo.
    void itemRefresh(const std::any& value) override;
    void RankAllBtn();

    // The stages of the tier of band `rankid` (the bands sharing its tier emblem), by id ascending; none
    // for a band the table lacks.
    static std::vector<std::shared_ptr<ScoreInfo>> tierStages(const std::string& rankid);
    // The text less its last letter, a whole UTF-8 character however many bytes it takes.
    static std::string withoutLastLetter(std::string text);

    static void describe(engine::TypeBuilder<RankMyTopItem>& t);

private:
    engine::Routine runtime();
    engine::RoutineHandle countdown_;
};

}  // namespace game
