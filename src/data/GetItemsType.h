#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace game::protocol {
class Item;
class Equip;
class Skin;
}  // namespace game::protocol

namespace game {

// What a reply gave the player, as the got-items presentation reads it: the player's new totals (not
// differences; 0 when the reply carried no user record) and the new items, equipment and skins.
struct GetItemsType {
    std::int64_t dollar = 0;
    std::int64_t crystal = 0;
    std::int32_t power = 0;
    std::int32_t termscore = 0;
    std::int32_t viptime = 0;
    std::int32_t vipexp = 0;
    std::int32_t goldcup = 0;
    std::int32_t lgoldcup = 0;
    std::int64_t medal = 0;
    std::int32_t chestkey = 0;
    std::int64_t exp = 0;
    std::int32_t lv = 0;
    std::vector<std::shared_ptr<protocol::Item>> items;
    std::vector<std::shared_ptr<protocol::Equip>> equips;
    std::vector<std::shared_ptr<protocol::Skin>> skins;
};

}  // namespace game
