/*
 * Connects reply commands to the code that handles them, so that GameNet's dispatch needs no
 * knowledge of the login, the player or the game logic. Login replies go to the account's login
 * service, player replies to the current player, and the rest to static functions.
 */
#include "net/LoginHandlers.h"

#include "net/Account.h"
#include "net/GameLogicProtocolResponse.h"
#include "net/GameNet.h"
#include "net/Player.h"
#include "protocol/codec/commands.h"

namespace game {

void LoginHandlers::bind(GameNet& net) {
    using C = protocol::Commands;
    using Data = std::optional<Bytes>;
    // The login service lives as long as the account; the player is looked up per reply so that a
    // reply after logout never reaches a Player made for it.
    net.bindResponseHandler(C::MSG_LOGIN,
                            [](const Data& d) { Account::instance().loginHandle.lghLoginRespond(d); });
    net.bindResponseHandler(C::MSG_ENTER_GAME,
                            [](const Data& d) { Account::instance().loginHandle.lghEnterGameRespond(d); });
    net.bindResponseHandler(C::MSG_USER_POSITION_OPEN, [](const Data& d) {
        Account::instance().loginHandle.sevUserPositionOpenResponse(d);
    });
    // Without a current player the reply is dropped silently. Capturing the pointer at bind time
    // instead would leave it dangling once that player is gone.
    net.bindResponseHandler(C::MSG_RECONNECT_USEDATA, [](const Data& d) {
        if (Player* player = Player::current()) player->sevReconnectUserDataResponse(d);
    });
    net.bindResponseHandler(C::MSG_TERM_LV, [](const Data& d) {
        if (Player* player = Player::current()) player->sevTermLvResponse(d);
    });
    // These functions are bound directly, without a lambda, because they need no object to be
    // found first.
    net.bindResponseHandler(C::MSG_OPEN_CHEST, GameLogicProtocolResponse::sevOpenChestResponse);
    net.bindResponseHandler(C::MSG_ITEM_USE_LOGIC, GameLogicProtocolResponse::sevLogicUseItemResponse);
    net.bindResponseHandler(C::MSG_ITEM_LVUP, GameLogicProtocolResponse::sevItemLvupResponse);
    net.bindResponseHandler(C::MSG_CHEST_NOTICE, GameLogicProtocolResponse::sevChestNotice);
    net.bindResponseHandler(C::MSG_LOGIC_USER_REPORT, GameLogicProtocolResponse::logicUserReportNotice);
}

}  // namespace game
