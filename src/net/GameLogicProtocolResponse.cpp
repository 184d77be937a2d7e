/*
 * Decodes the bodies of five server messages and passes the outcome on. The two notices carry no
 * envelope and go straight to a script function. The three responses have one, whose code decides
 * the path: 1 hands the change set to NetResponseBase, any other value goes to the error display.
 * Opening a chest also tells the script about either outcome.
 */
#include "net/GameLogicProtocolResponse.h"

#include "base/Errors.h"
#include "core/Logger.h"
#include "core/ScriptBridge.h"
#include "data/HelperFormulas.h"
#include "net/NetResponseBase.h"
#include "net/ResponseDecode.h"
#include "protocol/account_items/chest_messages.h"
#include "protocol/account_items/item_messages.h"
#include "protocol/account_items/reports.h"

namespace game {
namespace {

// Turns a missing envelope into an exception, so callers can read the code without a null test.
// The reference points to an object held by the decoded message, which must stay alive while it is
// used.
const protocol::ResponseBase& envelope(const std::shared_ptr<protocol::ResponseBase>& base) {
    if (!base) throw MalformedInputError("the reply has no envelope");
    return *base;
}

// Code 1 applies the change set; any other shows the failure.
template <class Response>
void applyOrShow(const std::optional<Bytes>& data) {
    const auto response = decodeBody<Response>(data);
    const auto& base = envelope(response->responseBase());
    if (base.code() == 1) {
        NetResponseBase::nrbResponseBaseChange(base.change().get());
    } else {
        HelperFormulas::hlpResponseError(base, true);
    }
}

}  // namespace

// The notice's code is not judged here but handed to the script with the other fields. An absent
// ext arrives there as an empty string, so the script always gets five arguments.
void GameLogicProtocolResponse::logicUserReportNotice(const std::optional<Bytes>& data) {
    Logger::Log("--->logicUserReportResponse", "white");
    const auto notice = decodeBody<protocol::UserReportResponse>(data);
    ScriptBridge::call("GameHelper.LogicUserReportNotice",
                       {notice->guid(), notice->targetguid(), static_cast<std::int64_t>(notice->reportType()),
                        static_cast<std::int64_t>(notice->code()), notice->ext().value_or(std::string())});
}

// An absent id becomes an empty string, keeping the argument count at two.
void GameLogicProtocolResponse::sevChestNotice(const std::optional<Bytes>& data) {
    Logger::Log("--->sevChestNotice", "white");
    const auto notice = decodeBody<protocol::ChestNotice>(data);
    ScriptBridge::call("ChestCaster.PushTmpChest",
                       {notice->id().value_or(std::string()), notice->serverid()});
}

void GameLogicProtocolResponse::sevOpenChestResponse(const std::optional<Bytes>& data) {
    Logger::Log("--->sevOpenChestResponse", "white");
    const auto response = decodeBody<protocol::OpenChestResponse>(data);
    const auto& base = envelope(response->responseBase());
    if (base.code() == 1) {
        // The script is called before the change set is applied, so it runs against the state from
        // before the opening. If the reply has code 1 but no data, the script call is skipped and
        // the changes are still applied.
        if (const auto& opened = response->data())
            ScriptBridge::call("ChestCaster.OpenChestResponse", {true, opened->id(), opened->reward()});
        NetResponseBase::nrbResponseBaseChange(base.change().get());
    } else {
        // On failure the script gets a single false, without id or reward, so it must test the
        // first argument before reading more.
        ScriptBridge::call("ChestCaster.OpenChestResponse", {false});
        HelperFormulas::hlpResponseError(base, true);
    }
}

void GameLogicProtocolResponse::sevLogicUseItemResponse(const std::optional<Bytes>& data) {
    Logger::Log("--->sevLogicUseItemResponse", "white");
    applyOrShow<protocol::LogicUseItemResponse>(data);
}

// Only the message type differs from the use-item reply; the code test and both outcomes are in
// applyOrShow, so a change there affects both.
void GameLogicProtocolResponse::sevItemLvupResponse(const std::optional<Bytes>& data) {
    Logger::Log("--->sevItemLvupResponse", "white");
    applyOrShow<protocol::ItemLvupResponse>(data);
}

}  // namespace game
