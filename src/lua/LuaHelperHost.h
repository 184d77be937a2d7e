#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/room/RoomState.h"

namespace engine {
class Object;
}

namespace game::protocol {
class RoomUser;
class QueueUser;
}  // namespace game::protocol

namespace game {

// What scripts reach through LuaHelper of the layers above the script bridge: the sprite holders, the
// logged-in player's equipment, item, room and team services, the balance checks, the game manager,
// the settings and the helper families' reads. Every operation does nothing (or answers its fallback) without
// a logged-in player.
class LuaHelperHost {
public:
    static constexpr const char* kServiceName = "script helpers";
    virtual ~LuaHelperHost() = default;

    // A sprite or texture by the name the sprite library holds it under; none when the load failed.
    using NameCallback = std::function<void(const std::optional<std::string>& name)>;
    virtual void loadSprite(const std::string& bundle, const std::string& asset, NameCallback done) = 0;
    // The sprite of a "bundle:asset" name.
    virtual void loadMixSprite(const std::string& mixName, NameCallback done) = 0;
    virtual void loadTexture(const std::string& bundle, const std::string& asset, NameCallback done) = 0;
    virtual std::optional<std::string> vipSmallIconSprite(std::int32_t vip) = 0;

    // The equipment and item services' requests, arguments unchanged.
    virtual void buyEquip(const std::string& shopno, std::int32_t count, std::int32_t price, bool isDD) = 0;
    virtual void wearEquip(const std::string& equipId, bool replaceExpired) = 0;
    virtual void speedUpEquipPart(const std::string& equipId, const std::string& partId,
                                  const std::string& itemno, std::int32_t itemCount) = 0;
    virtual void buyItem(const std::string& shopno, std::int32_t count, std::int32_t price, bool isDD) = 0;
    virtual void levelUpTactics(const std::string& itemId, const std::string& buffno, std::int32_t type) = 0;
    virtual void refreshLimitItems() = 0;
    virtual void buyLimitItem(const std::string& limitno) = 0;

    // Runs `then` when the player holds `need` crystals (coins), else shows the shortage popup.
    virtual void costCrystal(std::int64_t need, std::function<void()> then) = 0;
    virtual void costCoin(std::int64_t need, std::function<void()> then) = 0;

    // The room service: leaving, and what scripts read of the room (none without a room service).
    virtual void roomOutRequest() = 0;
    // The novice-task overlay tool of the loaded screens; none while no screen carries one.
    virtual engine::Object* sysNoviceTool() { return nullptr; }
    // The player's own leaving of the room, with its message.
    virtual void leaveRoomAsMember() = 0;
    struct RoomView {
        bool started = false;
        std::optional<std::string> roomId, sceneId;
        std::int64_t serverTime = 0, endTime = 0;  // ms
    };
    virtual std::optional<RoomView> room() = 0;
    virtual protocol::RoomState roomState() = 0;
    // The team's members in the room, sorted; none without a room service.
    virtual std::optional<std::vector<std::shared_ptr<protocol::RoomUser>>> popUsers(std::int64_t team) = 0;
    virtual std::vector<std::shared_ptr<protocol::QueueUser>> queueUsers() = 0;

    // The helper families' interface sound: the clip `path` names, or the key's own.
    virtual void playUISound(const std::string& soundKey, const std::optional<std::string>& path) = 0;

    // The game manager's country, event record and memory release, and the control settings.
    virtual std::string country() = 0;
    virtual void recordEvent(const std::string& key, const std::string& ext, bool saveNow) = 0;
    virtual void releaseMemory() = 0;
    virtual bool simpleOperate() = 0;
    virtual void setSimpleOperate(bool simple) = 0;
    virtual bool scopeLeftHand() = 0;

    // The helper families' reads.
    virtual bool vipOn() = 0;
    virtual std::string termScoreId() = 0;
    virtual std::string termScoreMaxId() = 0;
    virtual std::string scoreIdByLevel(std::int32_t level) = 0;
    virtual std::string itemType(const std::string& itemId) = 0;
    virtual std::optional<std::string> typeName(const std::string& type) = 0;
    virtual std::array<std::string, 2> equipNosByOrder(const std::optional<std::string>& equipno) = 0;
    virtual void checkTempEquip(std::int32_t equipno) = 0;
    // Runs the go-to action of the activity's advert, when it has one.
    virtual void activeGoTo(const std::string& activeno, std::int32_t adtype) = 0;
    // The jump from a quest to the window that fulfils it.
    virtual void goToQuest(const std::string& questno) = 0;
    // Shares through the current social network; a share it reports done is reported to the server.
    virtual void platformShare(const std::string& platform, const std::string& link,
                               const std::string& imagePath) = 0;
    // Whether the notice layer shows the battle notices.
    virtual void setMessageNoticeOpen(bool isOpen) = 0;
};

}  // namespace game
