#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "net/GameMessage.h"
#include "net/PlayerModules.h"
#include "net/RoomTeamModules.h"
#include "protocol/account_items/enter_game.h"

namespace engine {
class Component;
}

namespace game {

// The root of the logged-in state: the player's User record, the module services of this login, the
// server time and the flags the screens share. A process-wide singleton made on first use; logout drops
// it, so the next access makes a fresh one with fresh module services.
class Player {
public:
    static Player& instance();
    // The live singleton without making one (null after logout).
    static Player* current() { return instance_.get(); }
    // Drops the singleton at the application's end, while the timers and services its module services
    // unhook from still exist (a static destroyed later would find them gone).
    static void releaseInstance() { instance_.reset(); }

    Player();
    ~Player();

    void plyLogin(const protocol::EnterGameResponse::Data& loginData);
    void plyLogout();
    void plyUpdateUser(const std::shared_ptr<protocol::User>& newUser, float isDelay);

    std::int64_t plyGetCurSeverTime() const;
    std::string plyGetName() const;
    void plySetNickName(const std::string& nickName);
    std::int64_t getPlayerEntityId() const;

    int GetTurRankState() const;
    void SetTurRankState(int value);

    void sevReconnectUserDataRequest();
    void sevReconnectUserDataResponse(const std::optional<Bytes>& data);
    void sevTermLvResponse(const std::optional<Bytes>& data);

    PlayerModules& modules() { return *modules_; }
    // The room and team services of this login.
    RoomTeamModules& roomTeam() { return *roomTeam_; }

    std::shared_ptr<protocol::User> user;
    // The player's tank entity in the garage or in battle (a `PlayerEntity`); reads null once destroyed.
    engine::Ref<engine::Component> avatar;
    std::int64_t severTime = 0;
    std::int64_t severTimeUpdateTime = 0;
    std::int32_t lastUnlockLevel = 0;
    std::int32_t lastStageLv = 0;
    std::int32_t termend = 0;
    std::string myinviteid;
    std::string showsignintip = "ad_signin";
    bool canshowovertimewindow = true;
    std::int64_t updateusersevertime = 0;
    std::int64_t loginday = 0;  // the UTC day's start, in seconds since the epoch
    bool lastispk = false;
    std::string LastModType = "FREE";
    std::string Lastparkkey = "lvup";
    // The equipment tried on; set through the properties below so that the overall one follows.
    std::optional<std::string> curtryequip, curTankTreetryequip, curalltryequip;
    const std::optional<std::string>& curtryequipno() const { return curtryequip; }
    const std::optional<std::string>& curTankTreetryeruipno() const { return curTankTreetryequip; }
    const std::optional<std::string>& curalltryeruipno() const { return curalltryequip; }
    // The single and the tank-tree try-on set the overall one to the same value.
    void setCurtryequipno(const std::optional<std::string>& value);
    void setCurTankTreetryeruipno(const std::optional<std::string>& value);
    // A value (not none) is announced with EVT_TRYEQUIP_UPDATE.
    void setCuralltryeruipno(const std::optional<std::string>& value);

    static inline bool canShowSignIn = true;
    static inline bool canShowOnlyOntimeSeason = false;
    static inline bool canShowOnlyOntimeGmNotice = false;
    static inline bool canShowAdActive = true;
    static inline bool canShowMidAdActive = true;
    static inline bool canTurRankUp = false;
    // The equipment upgrade hint may show: set at every room over but that of tutorial step 3.
    static inline bool canTurEquipUp = false;
    static inline int hasNewSysNotice = -1;

private:
    static std::int64_t utcDayStart();

    static inline std::unique_ptr<Player> instance_;
    std::unique_ptr<PlayerModules> modules_;
    std::unique_ptr<RoomTeamModules> roomTeam_;
};

}  // namespace game
