#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "services/room_team/SceneMapInfo.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// One battle card of the mode lists: a random battle, a room's random scene, one scene, a timed activity
// room or the duel entry, with its picture, name, cost, level lock and, for timed rooms, a countdown.
// Its fight button runs the checks in front of a battle and asks the team service for a team.
class FightSceneCardUI : public ObjectCache, public IPanelItem {
public:
    using SceneMapInfo = game::SceneMapInfo;

    engine::Ref<engine::ui::Image> scenethumb, maskImg, timebg, timeicon, addImg, MoreRewardIcon;
    engine::Ref<engine::ui::Text> modelText, sceneText, MatchcostCount, OthercostCount, limitTimeTx, LockDes,
        LimitInText, MoreRewardCount, addTx;
    engine::Ref<engine::GameObject> titleObj, sceneNamePart, BottomPart, BottomMatchPart, BottomOtherPart,
        MatchoilImg, OtheroilImg, MatchddImg, OtherddImg, CanRunPart, LvLockPart, LimitInObj, ruleobj, addObj,
        MoreRewardObj, MoreRewardArrow, newsign;
    std::string locktimebg, runtimebg;
    bool isTur = false;

    SceneMapInfo kv;
    std::string roomId, sceneId, bigtype;
    std::optional<std::string> rulecontentkey, ruletitlekey;
    bool islock = false;
    std::int32_t locklv = 0;
    bool canTeam = true;

    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void OnDestroy() override;

    void Fighting();
    // The scene's extra-reward badge, while the activity service holds extra rewards for the scene.
    void ActiveState();
    void RuleMethod();
    // The countdown label of a number of seconds: days, hours and minutes, minutes and seconds, or seconds.
    static std::string hlpGetCountDownTimeStringDHMS(std::int32_t totalSeconds, bool useOriginal);
    // The room type string of the create-team request for a card's room and scene.
    static std::string teamRoomType(const std::string& roomId, const std::optional<std::string>& sceneId);

    static void describe(engine::TypeBuilder<FightSceneCardUI>& t);

private:
    void onRefresh(const SceneMapInfo& entry);
    void limitLock();
    void drawCost(bool matchPart);
    void refreshMatchReward(const std::string& key);
    void listenRewards(bool on);
    void loadPicture(const std::string& holder, const std::string& name);
    void onImpFight();
    void onFightRequest();
    engine::Routine LeftTime();

    engine::RoutineHandle leftTime_;
    Callback<> rewardsChange_{[this] { ActiveState(); }};
    bool listening_ = false;
};

}  // namespace game
