/*
 * Lets the room and team services run without battle, inventory, chat or window code behind them.
 * A test fills the public fields to choose the answers, runs a service, then reads the counters
 * and text notes in the order the calls came. Most calls only leave a note and change no answer,
 * so a test that needs a different state afterwards sets the field itself. Coroutines are the
 * exception: RoomFlowFake hands them to a real component when it has one.
 */
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "protocol/room/room_tank.h"
#include "services/room_team/RoomTeamServices.h"

// Fakes of what the room and team services need of the subsystems above them; each notes what it
// was asked and answers from its public fields.
namespace fakes {

using game::RoomBattle;
using game::RoomChat;
using game::RoomEntities;
using game::RoomFlow;
using game::RoomInventory;
using game::RoomScreens;
using game::RoomSocial;
namespace protocol = game::protocol;

// The game manager's object, where the distribution wait runs.
class RoutineHost : public engine::Component {};

struct RoomFlowFake : RoomFlow {
    std::vector<std::string> frames;
    // Borrowed, not owned: the component must outlive the fake's use of it. Null means that no
    // routine can be started.
    engine::Component* host = nullptr;
    bool simple = false;
    int alert = 100;
    void loadFrame(const std::string& name) override { frames.push_back(name); }
    void gc(bool, bool, float) override {}
    bool startRoutine(engine::Routine routine, engine::RoutineHandle& handle) override {
        // Without a host the routine is dropped unstarted and the handle stays as it was; the
        // false tells the caller so.
        if (!host) return false;
        handle = host->StartCoroutine(std::move(routine));
        return true;
    }
    void stopRoutine(engine::RoutineHandle& handle) override {
        if (host) host->StopCoroutine(handle);
    }
    bool isSimpleOperate() override { return simple; }
    int netAlert() override { return alert; }
};

struct RoomInventoryFake : RoomInventory {
    std::vector<std::string> fightItems, equips;
    // Counters rather than flags, so entering or leaving twice shows as 2.
    int entered = 0, left = 0;
    void itmBattleEnter() override { ++entered; }
    void itmBattleOutLeave() override { ++left; }
    std::vector<std::string> itmGetFightItemForServer() override { return fightItems; }
    std::vector<std::string> eqcGetCurTankEquips() override { return equips; }
};

struct RoomChatFake : RoomChat {
    bool invited = false;
    int teamChatCleared = 0;
    void setInvited(bool value) override { invited = value; }
    bool isInvited() override { return invited; }
    // Only counts; an invitation set before stays set.
    void ClearChatTeamData() override { ++teamChatCleared; }
};

struct RoomSocialFake : RoomSocial {
    // Holds the last state per user id; a later update replaces the earlier one.
    std::map<std::string, int> states;
    bool cache = true;
    void ClearAllRankUpdateState() override {}
    bool hasFriendCache() override { return cache; }
    void setCacheUsers(const std::vector<std::shared_ptr<protocol::User>>&, int) override {}
    void updateUserOnlineState(const std::string& id, int state) override { states[id] = state; }
};

// Battle entities for the ids in `entities`; notes what is done to them.
struct RoomEntitiesFake : RoomEntities {
    // Maps an id to the type text that entityType returns. The test decides which ids exist, as no
    // call here adds or removes one.
    std::map<std::int64_t, std::string> entities;
    std::vector<std::string> notes;
    bool hasEntity(std::int64_t id) override { return entities.count(id) > 0; }
    // The count check comes first because operator[] would insert the unknown id, and hasEntity
    // would then report it as present.
    std::string entityType(std::int64_t id) override { return entities.count(id) ? entities[id] : ""; }
    bool hasAvatar() override { return true; }
    void disableAI(std::int64_t id) override { notes.push_back("disableAI " + std::to_string(id)); }
    void activeAI(std::int64_t id) override { notes.push_back("activeAI " + std::to_string(id)); }
    void onInit(std::int64_t id, const std::shared_ptr<protocol::RoomTank>&) override {
        notes.push_back("onInit " + std::to_string(id));
    }
    void onUpdateTank(std::int64_t, const std::shared_ptr<protocol::RoomTank>&) override {}
    // Notes the number of points, not the points: three for entity 7 give "move points 7 3". The
    // tank must not be null, as it is read here.
    void addMovePoints(std::int64_t id, const std::shared_ptr<protocol::RoomTank>& received) override {
        notes.push_back("move points " + std::to_string(id) + " " +
                        std::to_string(received->movePoint().size()));
    }
    // The brackets keep an empty part visible: an unset turret for entity 7 reads "models 7 [a] []
    // [b]", with " focus" added when the flag is set.
    void tnkUpdateTankPD(std::int64_t id, const std::string& chassis, const std::string& turret,
                         const std::string& paint, bool turretFocus) override {
        notes.push_back("models " + std::to_string(id) + " [" + chassis + "] [" + turret + "] [" + paint +
                        "]" + (turretFocus ? " focus" : ""));
    }
    // Leaves the entry in entities, so hasEntity still answers true afterwards.
    void destroyEntity(std::int64_t id) override { notes.push_back("destroy " + std::to_string(id)); }
    void setDirectionY(std::int64_t, float) override {}
    void setPosition(std::int64_t id, float x, float y, float z) override {
        // A stream prints floats in short form, so x of 1.5 is noted as "1.5"; std::to_string
        // would give "1.500000".
        std::ostringstream s;
        s << "position " << id << " " << x << " " << y << " " << z;
        notes.push_back(s.str());
    }
};

// Notes the weapon calls by entity id.
struct RoomFireControlFake : game::RoomFireControl {
    std::vector<std::string> notes;
    void clientFirePrepare(std::int64_t id) override { notes.push_back("prepare " + std::to_string(id)); }
    void resetBulletCount(std::int64_t id, const std::string& equipno, std::int32_t bullets,
                          std::optional<float> turretdrop) override {
        // The drop appears only when a value was passed, and with six decimals: 0.5 reads " drop
        // 0.500000".
        notes.push_back("bullets " + std::to_string(id) + " " + equipno + " " + std::to_string(bullets) +
                        (turretdrop ? " drop " + std::to_string(*turretdrop) : std::string()));
    }
};

struct RoomBattleFake : RoomBattle {
    void closeMessageNotice() override {}
    bool playBattleSound(const std::string&) override { return false; }
};

struct RoomScreensFake : RoomScreens {
    // Panel and top window are set separately, so a test can have another window lying over the
    // garage.
    std::string panel = "GaragePanel";
    std::string top = "GaragePanel";
    bool garageReady = true;
    std::vector<std::string> notes;
    // The two answers to the last question asked. They are empty until askQuestion has run, and
    // calling an empty one throws.
    std::function<void()> confirm, close;
    std::string currentPanelName() override { return panel; }
    std::string topWindowName() override { return top; }
    bool garageWindowReady() override { return garageReady; }
    void openFormTeamWindow(bool isHost) override { notes.push_back(isHost ? "open host" : "open"); }
    // Changes neither panel nor top; a test that needs the window gone has to set them.
    void closeWindow(const std::string& name, bool) override { notes.push_back("close " + name); }
    void askQuestion(const std::string& text, const std::string&, std::function<void()> onConfirm,
                     std::function<void()> onClose) override {
        // Nothing is answered here: the test plays the player by calling confirm or close later. A
        // second question replaces both callbacks of the first.
        notes.push_back("ask " + text);
        confirm = std::move(onConfirm);
        close = std::move(onClose);
    }
};

}  // namespace fakes
