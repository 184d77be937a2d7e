#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/GameMessage.h"
#include "net/PlayerModules.h"

namespace game {

// The player's stackable items, the result of the last prize draw and the pending purchases; sends
// the item purchase (200), prize draw (112), limited-offer purchase and refresh (1201, 1202) and
// tactics level-up (158). The battle-item choice lives in the script module of the same name.
class ItemCaster {
public:
    // A purchase remembered between request and reply.
    struct BuyItemInfo {
        std::string shopno;  // the shop number, or a limited offer's id
        int buyCount = 0;
        int price = 0;      // unit price in the currency paid
        bool isDD = false;  // paid in crystal
    };

    static constexpr const char* CONF_FIGHT_ITEMS_KEY = "conf_fight_items_key";
    static constexpr const char* newTakenItemVersion = "2";
    static constexpr const char* TAKEN_COMMON_KEY = "common_item";
    static constexpr const char* TAKEN_WEAPON_KEY = "weapon_item";

    void gameLogin(const Records<protocol::Item>& items, const std::optional<std::string>& dataExt);
    void gameLogout();
    void itmUpdate(const Records<protocol::Item>& items);

    Records<protocol::Item> itmGetItems() const { return items_; }
    std::shared_ptr<protocol::Item> itmGetItem(const std::string& itemno) const;
    std::shared_ptr<protocol::Item> itmGetItemNonzero(const std::string& itemno) const;
    std::shared_ptr<protocol::Item> itmGetItemById(const std::string& itemId) const;
    std::vector<std::string>& itmGetPrize() { return Prizerewards; }
    void itmGetPrizeClear() { Prizerewards.clear(); }
    void itmDebug() {}
    void itmLoginDebug() { itmUpdate({}); }

    // The battle-item choice, answered by the scripts.
    void itmParserTakeItemConfig(const std::string& fightItemsStr, bool isTmpFocus);
    void itmChkFightItems();
    void itmBattleEnter();
    void itmBattleOutLeave();
    int itmBattleGetItemCount(const std::string& itemno);
    bool itmIsTokenFightItem(const std::string& shopno);
    std::string itmTokenWeaponFightItem();
    std::vector<std::string> itmGetFightItems();
    std::vector<std::string> itmGetFightItemForServer();
    bool itmIsFightItemTypeMax(bool isWeaponItem);
    bool itmCanTakeFightItem(const std::string& shopno);
    // Hands the choice to the scripts, which keep it and tell the lobby's slots.
    void itmSetFightItem(const std::string& shopno, bool isPush);

    void sevBuyItemRequest(const std::string& shopno, int number, int unitPrice, bool isDD);
    void sevPrizeRequest(int type, int count);
    void sevBuyLimitRequest(const std::string& limitid);
    void sevBuyLimitRefreshRequest();
    void sevTacticsLvupRequest(const std::string& itemid, const std::string& buffno, int _type);
    static void sevBuyItemResponse(const std::optional<Bytes>& datas);
    static void sevPrizeResponse(const std::optional<Bytes>& datas);
    static void sevBuyLimitResponse(const std::optional<Bytes>& datas);
    static void sevBuyLimitRefreshResponse(const std::optional<Bytes>& datas);
    static void sevTacticsLvupResponse(const std::optional<Bytes>& datas);

    // Pending purchases by request sequence number, for the whole process.
    static inline std::map<int, BuyItemInfo> buyItemInfo;

    std::vector<std::string> Prizerewards;

private:
    Records<protocol::Item> items_;
};

}  // namespace game
