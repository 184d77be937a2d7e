#pragma once
#include "services/room_team/RoomTeamServices.h"

namespace game {

// The stand-ins for what the room and team services need of subsystems not built yet; each issue that
// builds one provides its interface in the composition root and deletes its stand-in here.

// No chat service: its invitation flag is not kept.
class AbsentRoomChat final : public RoomChat, public AbsentService {
public:
    void setInvited(bool) override {}
    bool isInvited() override { return false; }
    void ClearChatTeamData() override {}
};

// No social service and no friend cache.
class AbsentRoomSocial final : public RoomSocial, public AbsentService {
public:
    void ClearAllRankUpdateState() override {}
    bool hasFriendCache() override { return false; }
    void setCacheUsers(const std::vector<std::shared_ptr<protocol::User>>&, int) override {}
    void updateUserOnlineState(const std::string&, int) override {}
};

// No battle entities: every entity step is skipped.
class AbsentRoomEntities final : public RoomEntities, public AbsentService {
public:
    bool hasEntity(std::int64_t) override { return false; }
    std::string entityType(std::int64_t) override { return {}; }
    bool hasAvatar() override { return false; }
    void disableAI(std::int64_t) override {}
    void activeAI(std::int64_t) override {}
    void onInit(std::int64_t, const std::shared_ptr<protocol::RoomTank>&) override {}
    void onUpdateTank(std::int64_t, const std::shared_ptr<protocol::RoomTank>&) override {}
    void addMovePoints(std::int64_t, const std::shared_ptr<protocol::RoomTank>&) override {}
    void tnkUpdateTankPD(std::int64_t, const std::string&, const std::string&, const std::string&,
                         bool) override {}
    void destroyEntity(std::int64_t) override {}
    void setDirectionY(std::int64_t, float) override {}
    void setPosition(std::int64_t, float, float, float) override {}
};

// No fire control, recorder, camera or battle sounds.
class AbsentRoomBattle final : public RoomBattle, public AbsentService {
public:
    void clientFirePrepare(std::int64_t) override {}
    void resetBulletCount(std::int64_t, const std::string&, std::int32_t, std::optional<float>) override {}
    void switchScopeOff() override {}
    void closeMessageNotice() override {}
    void recordStart() override {}
    void recordBeforeBattleScore(std::int64_t, std::int32_t) override {}
    void recordAfterBattleScore(std::int64_t, std::int32_t) override {}
    void recordFinished() override {}
    void pushBulletInfo(const std::string&, std::int32_t) override {}
    void recordHit(std::int64_t, std::int64_t, std::int32_t, std::int32_t, bool,
                   const std::string&) override {}
    bool playBattleSound(const std::string&) override { return false; }
};

// No team or garage screens yet: no panel is current, the garage is not ready, nothing opens; a
// question nobody can answer is given up.
class AbsentRoomScreens final : public RoomScreens, public AbsentService {
public:
    std::string currentPanelName() override { return {}; }
    std::string topWindowName() override { return {}; }
    bool garageWindowReady() override { return false; }
    void openFormTeamWindow(bool) override {}
    void closeWindow(const std::string&, bool) override {}
    void askQuestion(const std::string&, const std::string&, std::function<void()>,
                     std::function<void()> onClose) override {
        if (onClose) onClose();
    }
};

}  // namespace game
