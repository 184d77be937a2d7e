#include "helpers/HelperStanding.h"

#include <boost/json.hpp>

#include <algorithm>

#include "base/Errors.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"

namespace game {
namespace {

const std::string& configValue(std::string_view key) {
    return DataAccessor::instance().configGetData()->GetConfigInfo(key).configValue;
}

}  // namespace

bool HelperStanding::hlpGetPlyVipIsOn() {
    const Player* player = Player::current();
    if (!player || !player->user) return false;
    const protocol::User& user = *player->user;
    return static_cast<std::int64_t>(user.viptime()) * 1000 > player->plyGetCurSeverTime() || user.vip() >= 1;
}

std::int32_t HelperStanding::GetPowerBetweenTime() {
    const std::string& text = configValue("power.get.auto");
    std::size_t used = 0;
    const std::int32_t t = std::stoi(text, &used);
    if (used != text.size()) throw MalformedInputError("power.get.auto is no integer: " + text);
    if (!hlpGetPlyVipIsOn()) return t;
    const boost::json::array reget = boost::json::parse(configValue("vip.power.reget")).as_array();
    const std::size_t index = static_cast<std::size_t>(std::max(Player::current()->user->vip() - 1, 0));
    const auto& element = reget.at(index);
    const float p = element.is_string() ? std::stof(std::string(element.as_string()))
                                        : static_cast<float>(element.to_number<double>());
    return t - static_cast<std::int32_t>(static_cast<float>(t) * p / 100.0f);
}

}  // namespace game
