/*
 * Sends the reward claims and handles their replies. Most senders take a request hold, then
 * prepare the typed request, fill in its parameters and post it, and they stop quietly if the hold
 * or the request is not granted. Most replies pass through one shared helper, which drops them
 * when nobody is logged in. Where a claim shows its reward, the window is raised first, then the
 * change is applied, and events follow so that listeners find the new state. The gift-code reply
 * has a path of its own, because its cached code has to go even without a login.
 */
#include <boost/json.hpp>

#include "base/Errors.h"
#include "base/Services.h"
#include "core/HelperConversions.h"
#include "data/Localization.h"
#include "lua/Util.h"
#include "net/GameNet.h"
#include "net/Player.h"
#include "net/ResponseDecode.h"
#include "platform/GameFlow.h"
#include "protocol/codec/change_sets.h"
#include "protocol/social_activity/activity_events.h"
#include "protocol/social_activity/activity_reward_claims.h"
#include "protocol/social_activity/activity_sign_in.h"
#include "protocol/social_activity/social_records.h"
#include "services/ModuleServices.h"
#include "services/social/ActiveCaster.h"
#include "services/social/ActiveJson.h"
#include "services/social/SocialNet.h"

namespace game {
namespace {

namespace json = boost::json;
using C = protocol::Commands;
using P = ChangePart;
using social::broadcast;

// The reward window over what the change grants, raised before the change reaches the services.
void rewardPopup(const protocol::ChangeData& change, std::function<void()> onClose = {},
                 const std::optional<std::string>& title = std::nullopt) {
    NetResponseBase::nrbGetItems(change, std::move(onClose), false, title, false);
}

// The claim's own change sequence: items, user, equipment, skins, accessories, drivers, quests and
// activities, each when present. `userDelay` holds back the currency announcements.
void applyClaim(ModuleServices& services, const protocol::ChangeData& change, float userDelay = 0) {
    // Items go in before the user part. That part is applied by a direct call because userDelay
    // has to reach plyUpdateUser, and services.apply has no place for it here.
    services.apply(change, {P::item});
    // Without a user part or a current player only this step is skipped; the other parts still
    // apply.
    if (change.user())
        if (Player* player = Player::current()) player->plyUpdateUser(change.user(), userDelay);
    services.apply(change, {P::equip, P::skin, P::accessory, P::driver, P::quest, P::active});
}

// For claims without parameters. The hold is taken first, so a repeat that is refused returns
// before a request is prepared.
template <class Request>
void sendPlain(C cmd, const char* name) {
    if (!GameNet::TakeRequestHold(cmd)) return;
    if (auto out = social::prepare<Request>(cmd, std::string("---") + name)) social::post(cmd, *out);
}

// Common path of the replies: finds the logged-in services, then lets handleReply produce the
// typed response and its envelope for steps. With nobody logged in the reply is dropped before
// decoding, so steps can rely on having services.
template <class Response, class Steps>
void handle(const std::optional<Bytes>& data, const char* name, Steps&& steps) {
    ModuleServices* services = ModuleServices::loggedIn();
    if (!services) return;
    Logger::Log(std::string("------>") + name, "white");
    // The lambda captures locals by reference, so it must run before handleReply returns and must
    // not be stored.
    social::handleReply<Response>(data, "",
                                  [&](const Response& response, const protocol::ResponseBase& base) {
                                      steps(*services, response, base);
                                  });
}

// A claim whose success raises the reward window and applies its change.
template <class Response>
void popupAndApply(const std::optional<Bytes>& data, const char* name,
                   const std::optional<std::string>& title = std::nullopt) {
    handle<Response>(data, name,
                     [&](ModuleServices& services, const Response&, const protocol::ResponseBase& base) {
                         // A reply without a change raises no window and changes nothing here.
                         if (!base.change()) return;
                         rewardPopup(*base.change(), {}, title);
                         applyClaim(services, *base.change());
                     });
}

}  // namespace

// ------------------------------------------------------------------ senders

void ActiveCaster::actGetCommonActiveRewardRequest(const std::string& id, const std::string& info) {
    // No hold is taken, so repeated calls can each post a request, even for the same id.
    if (auto out = social::prepare<protocol::GetCommonActiveRewardRequest>(
            C::MSG_ACTIVE_GET_COMMON_ACTIVE_REWARD, "---actGetCommonActiveRewardRequest")) {
        out->params().set_id(id);
        out->params().set_info(info);
        social::post(C::MSG_ACTIVE_GET_COMMON_ACTIVE_REWARD, *out);
    }
}

// Signing today holds "0" and re-signing with day 5 holds "5", so both can be under way, while a
// second request for 5 is dropped as long as its hold stands.
void ActiveCaster::actSignRequest(std::int32_t day) {
    // Today's sign (day 0) and each missed day's re-sign are held apart: one does not drop another.
    if (!GameNet::TakeRequestHold(C::MSG_DAY_SIGN, std::to_string(day))) return;
    if (auto out = social::prepare<protocol::SignRequest>(C::MSG_DAY_SIGN, "---actSignRequest")) {
        out->params().set_day(day);
        social::post(C::MSG_DAY_SIGN, *out);
    }
}

void ActiveCaster::actGetContinueRewardRequest() {
    sendPlain<protocol::GetContinueRewardRequest>(C::MSG_GET_CONTINUE_REWARD, "actGetContinueRewardRequest");
}

void ActiveCaster::actSignExtraRequest(std::int32_t dayKey) {
    // Held per dayKey: a claim for 7 does not block one for 14, but a repeat for 7 returns here
    // while the hold stands.
    if (!GameNet::TakeRequestHold(C::MSG_DAY_SIGNEXTRA, std::to_string(dayKey))) return;
    if (auto out =
            social::prepare<protocol::SignExtraRequest>(C::MSG_DAY_SIGNEXTRA, "---actSignExtraRequest")) {
        out->params().set_day(dayKey);
        social::post(C::MSG_DAY_SIGNEXTRA, *out);
    }
}

void ActiveCaster::actGetPlatformCodeRewardRequest(const std::string& codeString) {
    if (!GameNet::TakeRequestHold(C::MSG_PLATFORM_CODE_REWARD_GET))
        return;  // no target: the code stays out of logs
    // The code is never logged: it stays in the cache only until its reply.
    if (auto out = social::prepare<protocol::GetPlatformCodeRewardRequest>(
            C::MSG_PLATFORM_CODE_REWARD_GET, "---actGetPlatformCodeRewardRequest")) {
        out->params().set_code(codeString);
        // A sequence number that came round again replaces the unanswered code it held.
        giftCache[out->seq] = codeString;
        // Posted only after the code is cached under the request's seq, so the reply finds it
        // however soon it arrives.
        social::post(C::MSG_PLATFORM_CODE_REWARD_GET, *out);
    }
}

void ActiveCaster::actGetInviteRewardRequest(const std::string& inviteid) {
    // The player's own code never earns an invite reward.
    const Player* player = Player::current();
    // Comes before the hold, so entering one's own code does not block a corrected entry. The
    // empty test keeps an empty input from matching a player whose own code is empty; such input
    // is sent on.
    if (player && !inviteid.empty() && inviteid == player->myinviteid) {
        social::showInform(Localization::Get("ui_inviteid_inputself_limit"), -1);
        return;
    }
    // The hold names no target, so it covers all invite codes: a different code is also dropped
    // while it stands.
    if (!GameNet::TakeRequestHold(C::MSG_GET_INVITE_REWARD)) return;
    if (auto out = social::prepare<protocol::GetInviteRewardRequest>(C::MSG_GET_INVITE_REWARD,
                                                                     "---actGetInviteRewardRequest")) {
        out->params().set_code(inviteid);
        social::post(C::MSG_GET_INVITE_REWARD, *out);
    }
}

void ActiveCaster::actGetWeekCardRewardRequest(const std::string& type) {
    // Takes no hold, as with the common claim; repeated calls can each post.
    if (auto out = social::prepare<protocol::GetWeekCardRewardRequest>(C::MSG_ACTIVE_GET_WEEKCARD_REWARD,
                                                                       "---actGetWeekCardRewardRequest")) {
        out->params().set_type(type);
        social::post(C::MSG_ACTIVE_GET_WEEKCARD_REWARD, *out);
    }
}

void ActiveCaster::actGetNewBagRewardRequest() {
    sendPlain<protocol::GetNewBagRewardRequest>(C::MSG_ACTIVE_GET_NEWBAG_REWARD, "actGetNewBagRewardRequest");
}

void ActiveCaster::actGetGoldFactoryRewardRequest() {
    sendPlain<protocol::GetGoldFactoryRewardRequest>(C::MSG_ACTIVE_GET_GOLDFACTORY_REWARD,
                                                     "actGetGoldFactoryRewardRequest");
}

void ActiveCaster::actGetDayOnlineRewardRequest() {
    sendPlain<protocol::GetDayOnlineRewardRequest>(C::MSG_ACTIVE_GET_DAYONLINE_REWARD,
                                                   "actGetDayOnlineRewardRequest");
}

void ActiveCaster::actGetCollectRewardRequest(const std::string& id) {
    // Held per activity id, so claims for two different activities do not block each other.
    if (!GameNet::TakeRequestHold(C::MSG_ACTIVE_GET_COLLECT_REWARD, id)) return;
    if (auto out = social::prepare<protocol::GetCollectRewardRequest>(C::MSG_ACTIVE_GET_COLLECT_REWARD,
                                                                      "---actCollectRewardRequest")) {
        out->params().set_id(id);
        social::post(C::MSG_ACTIVE_GET_COLLECT_REWARD, *out);
    }
}

void ActiveCaster::actGetTotalCostRewardRequest(const std::string& id, std::int32_t idx,
                                                const std::optional<std::string>& ext, std::int32_t num) {
    // The hold covers one tier: id "a" with idx 2 is held as "a/2", so "a/3" can still be claimed.
    // ext and num are not part of the key, so a repeat with another num is dropped while the hold
    // stands.
    if (!GameNet::TakeRequestHold(C::MSG_ACTIVE_GET_TOTAL_COST_REWARD, id + "/" + std::to_string(idx)))
        return;
    if (auto out = social::prepare<protocol::GetTotalCostRewardRequest>(C::MSG_ACTIVE_GET_TOTAL_COST_REWARD,
                                                                        "---actGetTotalCostRewardRequest")) {
        out->params().set_id(id);
        out->params().set_index(idx);
        // Both extras are optional: an absent ext and a num of -1 leave their fields unset, while
        // an ext that is present but empty is still set.
        if (ext) out->params().set_tmp(*ext);
        if (num != -1) out->params().set_num(num);
        social::post(C::MSG_ACTIVE_GET_TOTAL_COST_REWARD, *out);
    }
}

void ActiveCaster::actGetTermScoreRewardRequest(std::int32_t lv) {
    if (auto out = social::prepare<protocol::GetTermScoreRewardRequest>(C::MSG_ACTIVE_GET_TERMSCORE_REWARD,
                                                                        "---actGetTermScoreRewardRequest")) {
        out->params().set_lv(lv);
        social::post(C::MSG_ACTIVE_GET_TERMSCORE_REWARD, *out);
    }
}

// ------------------------------------------------------------------ handlers

void ActiveCaster::actGetCommonActiveRewardResponse(const std::optional<Bytes>& data) {
    // The reply steers this handler: flags in the "ext" object inside extr decide whether the
    // window is raised and whether the change is applied. The scripts then get the raw extr.
    handle<protocol::GetCommonActiveRewardResponse>(
        data, "actGetCommonActiveRewardResponse",
        [](ModuleServices&, const auto& response, const protocol::ResponseBase& base) {
            if (!response.data()) throw MalformedInputError("the common activity reply has no data");
            const std::string extr = response.data()->extr();
            // An empty extr is allowed. No flag is read then, and the scripts are still called
            // with the empty text.
            if (!extr.empty()) {
                json::error_code error;
                // This overload reports bad syntax through error and not by a parse exception, so
                // the check below can raise one FormatError for bad syntax and for a root that is
                // no object.
                const json::value root = json::parse(extr, error);
                if (error || !root.is_object())
                    throw FormatError("the common activity reply's extr is not a JSON object: " + extr);
                if (const auto* ext = root.as_object().if_contains("ext")) {
                    const json::value inner = activejson::nested(*ext, "the common activity reply's ext");
                    if (!inner.is_object())
                        throw FormatError("the common activity reply's ext is not a JSON object");
                    // True only when the key is present and its text form is "1". With getitem at
                    // 1 and updatechange missing, the window is raised but the change is not
                    // applied here.
                    const auto flag = [&](const char* key) {
                        const auto* value = inner.as_object().if_contains(key);
                        return value && HelperConversions::hlpTextForm(*value) == "1";
                    };
                    if (flag("getitem") && base.change()) rewardPopup(*base.change());
                    if (flag("updatechange"))
                        NetResponseBase::nrbResponseBaseChange(base.change().get(), nullptr);
                }
            }
            // Runs last, so the scripts find an accepted change already applied. A malformed extr
            // has thrown before this point and does not reach them.
            Util::CallMethodP("ActiveCaster.actGetCommonActiveRewardResponse", extr);
        });
}

void ActiveCaster::actSignResponse(const std::optional<Bytes>& data) {
    handle<protocol::SignResponse>(
        data, "actSignResponse",
        [](ModuleServices& services, const auto&, const protocol::ResponseBase& base) {
            // Only applies the change; unlike the extra sign-in claim, it raises no reward window.
            if (base.change()) applyClaim(services, *base.change());
        });
}

void ActiveCaster::actGetContinueRewardResponse(const std::optional<Bytes>& data) {
    handle<protocol::GetContinueRewardResponse>(
        data, "actGetContinueRewardResponse",
        [](ModuleServices& services, const auto&, const protocol::ResponseBase& base) {
            const auto& change = base.change();
            if (!change) return;
            // The activity records go in ahead of the window, so the sign-in state is already
            // current when the reward is shown.
            services.activeHandle.ActiveUpdate(change->active(), std::nullopt);
            rewardPopup(*change, inventory::closeSignIn("SignInDayWindow"));
            // The steps of applyClaim are written out because it would include P::active, and the
            // activity records were already applied above. The order stays items, user, then the
            // rest.
            services.apply(*change, {P::item});
            if (change->user())
                if (Player* player = Player::current()) player->plyUpdateUser(change->user(), 0);
            services.apply(*change, {P::equip, P::skin, P::accessory, P::driver, P::quest});
        });
}

void ActiveCaster::actSignExtraResponse(const std::optional<Bytes>& data) {
    popupAndApply<protocol::SignExtraResponse>(data, "actSignExtraResponse");
}

void ActiveCaster::actActiveCfgListResponse(const std::optional<Bytes>& data) {
    handle<protocol::ActiveCfgListResponse>(
        data, "actActiveCfgListResponse",
        [](ModuleServices& services, const auto& response, const protocol::ResponseBase& base) {
            // Checked first, so a reply without data neither replaces the playing window nor
            // applies its change here.
            if (!response.data()) throw MalformedInputError("the activity list reply has no data");
            // Installs the list before the event below, so listeners of EVT_ACTIVE_UPDATE_CLIENT
            // read the new window and limits.
            services.activeHandle.onInitActive(response.data()->activecfgs());
            broadcast(GameEvents::EVT_ACTIVE_UPDATE_CLIENT);
            if (!base.change()) return;
            rewardPopup(*base.change());
            applyClaim(services, *base.change());
        });
}

ActiveCaster::GiftCodeNotice ActiveCaster::giftCodeNotice(const std::optional<std::string>& code) {
    // rfind with position 0 can match only at the start, which makes this a prefix test: "BND:x"
    // asks for a restart, "bnd:x" and "xBND:" do not. An absent code gets the plain notice.
    if (code && code->rfind("BND:", 0) == 0) return {"ui_userdata_login_changedata", true};
    return {"ui_msg_sendsuccess_reward", false};
}

// Does not use handle, which would return before touching the cache when nobody is logged in. The
// order is to decode, take the code out, check the login, and only then process the envelope.
void ActiveCaster::actGetPlatformCodeRewardResponse(const std::optional<Bytes>& data) {
    Logger::Log("------>actGetPlatformCodeRewardResponse", "white");
    const auto response = decodeBody<protocol::GetPlatformCodeRewardResponse>(data);
    const auto& base = response->responseBase();
    if (!base) throw MalformedInputError("the reply has no envelope");
    // The code leaves the cache with its reply, whatever the reply says.
    std::optional<std::string> code;
    // seq is the number under which the request stored its code. A reply whose seq is not in the
    // cache leaves code empty and, on success, shows the plain notice.
    if (const auto it = giftCache.find(base->seq()); it != giftCache.end()) {
        // Moved out before the erase, which destroys the stored string.
        code = std::move(it->second);
        giftCache.erase(it);
    }
    if (!ModuleServices::loggedIn()) return;
    // Runs for success and failure alike, before the result code is tested.
    NetResponseBase::nrbResponseBase(*base);
    // Only code 1 goes on to the notice. Other codes end at hlpResponseError, so a refused account
    // code causes no restart.
    if (base->code() != 1) {
        HelperFormulas::hlpResponseError(*base, true);
        return;
    }
    const GiftCodeNotice notice = giftCodeNotice(code);
    // Stays empty for an ordinary code. For an account code the restart is handed to the notice
    // and not run here.
    std::function<void()> restart;
    if (notice.restart) restart = [] { Services::current().get<GameFlow>().restartGame(); };
    social::showInform(Localization::Get(notice.textKey), -1, std::move(restart));
}

void ActiveCaster::actGetInviteRewardResponse(const std::optional<Bytes>& data) {
    popupAndApply<protocol::GetInviteRewardResponse>(data, "actGetInviteRewardResponse");
}

void ActiveCaster::actGetWeekCardRewardResponse(const std::optional<Bytes>& data) {
    popupAndApply<protocol::GetWeekCardRewardResponse>(data, "actGetWeekCardRewardResponse");
}

void ActiveCaster::actGetNewBagRewardResponse(const std::optional<Bytes>& data) {
    // Differs from the plain claims only in the window's title.
    popupAndApply<protocol::GetNewBagRewardResponse>(data, "actGetNewBagRewardResponse",
                                                     Localization::Get("ui_getnewbag_title"));
}

void ActiveCaster::actActiveChangeResponse(const std::optional<Bytes>& data) {
    popupAndApply<protocol::ActiveChangeResponse>(data, "actActiveChangeResponse",
                                                  Localization::Get("ui_getnewbag_title"));
}

void ActiveCaster::actGetGoldFactoryRewardResponse(const std::optional<Bytes>& data) {
    handle<protocol::GetGoldFactoryRewardResponse>(
        data, "actGetGoldFactoryRewardResponse",
        [](ModuleServices& services, const auto& response, const protocol::ResponseBase& base) {
            // Applied before the data check, so the change is kept even if the reply then fails as
            // malformed. No reward window is raised here; the scripts and the event carry the
            // rewards.
            if (base.change()) applyClaim(services, *base.change());
            if (!response.data()) throw MalformedInputError("the gold factory reply has no data");
            const auto& rewards = response.data()->rewards();
            const auto count = static_cast<std::int32_t>(rewards.size());
            Logger::Log("gold factory rewards: " + std::to_string(count), "white");
            // The scripts get the rewards of this reply, while the event below carries the list
            // that the service holds from its records.
            Util::CallMethodP("LuaActiveGoldFactory.GetRewardResPonse", Util::NewTextList(rewards), count);
            // The day rows open their rewards from the service's list, day 1 first.
            Messenger::Broadcast(gameEventKey(GameEvents::EVT_GOLD_REWRAD_RESPONSE),
                                 services.activeHandle.GetGoldRewards(), false);
        });
}

void ActiveCaster::actGetDayOnlineRewardResponse(const std::optional<Bytes>& data) {
    handle<protocol::GetDayOnlineRewardResponse>(
        data, "actGetDayOnlineRewardResponse",
        [](ModuleServices& services, const auto& response, const protocol::ResponseBase& base) {
            // The 4.0 is the userDelay and holds back the currency announcements only; applyClaim
            // does not use it for the other parts.
            if (base.change()) applyClaim(services, *base.change(), 4.0f);
            // Only the first reward is announced. Missing data or an empty list sends no event,
            // though the change above has been applied.
            if (response.data() && !response.data()->reward().empty())
                Messenger::Broadcast(gameEventKey(GameEvents::EVT_ACTIVE_ONLINE_REWARD),
                                     response.data()->reward().front(), true);
        });
}

void ActiveCaster::actGetCollectRewardResponse(const std::optional<Bytes>& data) {
    handle<protocol::GetCollectRewardResponse>(
        data, "actGetCollectRewardResponse",
        [](ModuleServices& services, const auto&, const protocol::ResponseBase& base) {
            // Without a change the event is not sent either, so listeners hear it only for a reply
            // that carried one.
            if (!base.change()) return;
            rewardPopup(*base.change());
            applyClaim(services, *base.change());
            broadcast(GameEvents::EVT_ACTIVE_COLLECT_REWARD);
        });
}

void ActiveCaster::actGetTotalCostRewardResponse(const std::optional<Bytes>& data) {
    handle<protocol::GetTotalCostRewardResponse>(
        data, "actGetTotalCostRewardResponse",
        [](ModuleServices& services, const auto& response, const protocol::ResponseBase& base) {
            if (!base.change()) return;
            // Checked before the window and the change, so a reply with a change but no data stops
            // here with neither.
            if (!response.data()) throw MalformedInputError("the spend reward reply has no data");
            const auto& d = *response.data();
            const std::string tmp = d.tmp();
            // A non-empty tmp suppresses the window; the listeners of the event below get it with
            // the id and the index.
            if (tmp.empty()) rewardPopup(*base.change());
            applyClaim(services, *base.change());
            Messenger::Broadcast(gameEventKey(GameEvents::EVT_ACTIVE_CONDITION_REWARD), d.id().value_or(""),
                                 d.index(), tmp, true);
        });
}

void ActiveCaster::actGetTermScoreRewardResponse(const std::optional<Bytes>& data) {
    handle<protocol::GetTermScoreRewardResponse>(
        data, "actGetTermScoreRewardResponse",
        [](ModuleServices&, const auto&, const protocol::ResponseBase& base) {
            if (!base.change()) return;
            rewardPopup(*base.change());
            // Takes the general change route and not applyClaim, and comes before the event, so
            // listeners find the change processed.
            NetResponseBase::nrbResponseBaseChange(base.change().get(), nullptr);
            broadcast(GameEvents::EVT_ACTIVE_TERM_GETREWARD, true);
        });
}

// Ties commands to their static handlers. They look up the logged-in services at each reply, so a
// registration holds no instance. A new claim has to use the same command in its sender and here,
// or its reply will not reach its handler.
void ActiveCaster::bind(GameNet& net) {
    net.bindResponseHandler(C::MSG_ACTIVE_GET_COMMON_ACTIVE_REWARD, actGetCommonActiveRewardResponse);
    net.bindResponseHandler(C::MSG_DAY_SIGN, actSignResponse);
    net.bindResponseHandler(C::MSG_GET_CONTINUE_REWARD, actGetContinueRewardResponse);
    net.bindResponseHandler(C::MSG_DAY_SIGNEXTRA, actSignExtraResponse);
    net.bindResponseHandler(C::MSG_ACTIVE_CFG_LIST, actActiveCfgListResponse);
    net.bindResponseHandler(C::MSG_PLATFORM_CODE_REWARD_GET, actGetPlatformCodeRewardResponse);
    net.bindResponseHandler(C::MSG_GET_INVITE_REWARD, actGetInviteRewardResponse);
    net.bindResponseHandler(C::MSG_ACTIVE_GET_WEEKCARD_REWARD, actGetWeekCardRewardResponse);
    net.bindResponseHandler(C::MSG_ACTIVE_GET_NEWBAG_REWARD, actGetNewBagRewardResponse);
    net.bindResponseHandler(C::MSG_ACTIVE_GET_GOLDFACTORY_REWARD, actGetGoldFactoryRewardResponse);
    net.bindResponseHandler(C::MSG_ACTIVE_GET_DAYONLINE_REWARD, actGetDayOnlineRewardResponse);
    net.bindResponseHandler(C::MSG_ACTIVE_GET_COLLECT_REWARD, actGetCollectRewardResponse);
    net.bindResponseHandler(C::MSG_ACTIVE_GET_TOTAL_COST_REWARD, actGetTotalCostRewardResponse);
    net.bindResponseHandler(C::MSG_ACTIVE_GET_TERMSCORE_REWARD, actGetTermScoreRewardResponse);
}

}  // namespace game
