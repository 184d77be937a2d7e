#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "screens/team_match/LobbyWindow.h"

namespace engine::ui {
class Text;
}

namespace game::protocol {
class RoomType;
}

namespace game {

// The first screen of the road into a battle: the three modes, the team battles' entry level, the
// match-open badge with the countdown to the next activity match, and the ranked season's countdown.
class ModMaxWindow : public LobbyWindow {
public:
    engine::Ref<engine::ui::Text> locklvtext, willstartdes, timetx, ranktimetx;
    engine::Ref<engine::GameObject> lockLvObj, roonOpenNoticeObj, willstartobj, timepart, RankTimeObj;

    std::string modType = "FREE";
    std::int32_t limitlv = 0;
    bool isnorankdata = true;
    bool isrankplay = false;
    std::int64_t ranktime = 0;
    std::string willopendes;
    std::shared_ptr<protocol::RoomType> curroomtype;

    ModMaxWindow();
    void Awake() override;

    void open(const WindowParams* params) override;
    void close(bool playTween) override;

    void onClickFilter(const std::string& roomType);
    void BattleRule();
    void openRankPanel();
    void openRule();
    void returnButton();
    void SelectScene() {}

    void roomOpenNotice();
    void RefreshLimitLvScene();

    static void describe(engine::TypeBuilder<ModMaxWindow>& t);

private:
    void listen(bool on);
    void restartRuntime();
    void reloadRank();
    engine::Routine runtime();

    Callback<> typeListUpdate_, levelUpdate_, activeUpdate_;
    engine::RoutineHandle runtime_;
};

}  // namespace game
