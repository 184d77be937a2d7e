/*
 * Gives the script layer its native functions through the LuaHelperHost interface, so that layer
 * need not know the startup code. The class adds no public members beyond the overrides and no
 * state, which lets calls come in any order as far as this object is concerned. Requests return
 * nothing, queries answer directly, and loads and costs continue through a callback. An optional
 * result tells "nothing there" apart from an empty answer.
 */
#pragma once
#include "lua/LuaHelperHost.h"

namespace game {

// The script helpers' forwards to the helper families, the game manager, the settings and the
// logged-in player's services.
class StartupLuaHelperHost final : public LuaHelperHost {
public:
    // `done` gets the name or none, and may itself be empty.
    void loadSprite(const std::string& bundle, const std::string& asset, NameCallback done) override;
    // Expects "bundle:asset"; a string without a colon yields none.
    void loadMixSprite(const std::string& mixName, NameCallback done) override;
    void loadTexture(const std::string& bundle, const std::string& asset, NameCallback done) override;
    std::optional<std::string> vipSmallIconSprite(std::int32_t vip) override;

    // The purchase and upgrade calls return nothing, so a script cannot learn from them whether a
    // request was sent.
    void buyEquip(const std::string& shopno, std::int32_t count, std::int32_t price, bool isDD) override;
    void wearEquip(const std::string& equipId, bool replaceExpired) override;
    void speedUpEquipPart(const std::string& equipId, const std::string& partId, const std::string& itemno,
                          std::int32_t itemCount) override;
    void buyItem(const std::string& shopno, std::int32_t count, std::int32_t price, bool isDD) override;
    void levelUpTactics(const std::string& itemId, const std::string& buffno, std::int32_t type) override;
    void refreshLimitItems() override;
    void buyLimitItem(const std::string& limitno) override;

    void costCrystal(std::int64_t need, std::function<void()> then) override;
    void costCoin(std::int64_t need, std::function<void()> then) override;

    void roomOutRequest() override;
    engine::Object* sysNoviceTool() override;
    void leaveRoomAsMember() override;
    // None without a room team, so test the result before reading a field.
    std::optional<RoomView> room() override;
    protocol::RoomState roomState() override;
    std::optional<std::vector<std::shared_ptr<protocol::RoomUser>>> popUsers(std::int64_t team) override;
    // Absence shows as an empty list here, but as none in popUsers.
    std::vector<std::shared_ptr<protocol::QueueUser>> queueUsers() override;

    void playUISound(const std::string& soundKey, const std::optional<std::string>& path) override;
    std::string country() override;
    void recordEvent(const std::string& key, const std::string& ext, bool saveNow) override;
    void releaseMemory() override;
    bool simpleOperate() override;
    void setSimpleOperate(bool simple) override;
    bool scopeLeftHand() override;
    bool vipOn() override;
    std::string termScoreId() override;
    std::string termScoreMaxId() override;
    std::string scoreIdByLevel(std::int32_t level) override;
    std::string itemType(const std::string& itemId) override;
    std::optional<std::string> typeName(const std::string& type) override;
    // The size is fixed at two, so indexes 0 and 1 exist whatever the input.
    std::array<std::string, 2> equipNosByOrder(const std::optional<std::string>& equipno) override;
    void checkTempEquip(std::int32_t equipno) override;
    void activeGoTo(const std::string& activeno, std::int32_t adtype) override;
    // Can end without opening a window, and does not report that to the caller.
    void goToQuest(const std::string& questno) override;
    void platformShare(const std::string& platform, const std::string& link,
                       const std::string& imagePath) override;
    void setMessageNoticeOpen(bool isOpen) override;
};

}  // namespace game
