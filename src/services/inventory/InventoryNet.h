#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Errors.h"
#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "data/HelperFormulas.h"
#include "net/GameMessage.h"
#include "net/GameNet.h"
#include "net/NetResponseBase.h"
#include "net/RequestEnvelope.h"
#include "net/ResponseDecode.h"
#include "protocol/codec/envelopes.h"

namespace game::inventory {

// The got-items window's close action: it also closes the sign-in window it may stand over.
inline std::function<void()> closeSignIn(std::string windowName) {
    return [windowName = std::move(windowName)] {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_WINDOW_NAME_CLOSE), windowName, false);
    };
}

// A record's text field as text; an absent one reads empty.
inline const std::string& str(const std::optional<std::string>& field) {
    static const std::string empty;
    return field ? *field : empty;
}

// A request being built: its record, its sequence number and (when the record has one) its params.
template <class Request>
struct Outgoing {
    std::shared_ptr<Request> request;
    int seq = 0;
    auto& params() { return *request->params(); }
};

// The common sender shape: the "<---" log line (none for an empty name), the envelope with the next
// sequence number, an empty params record. Nothing without a network service.
template <class Request>
std::optional<Outgoing<Request>> prepare(protocol::Commands cmd, std::string_view logName) {
    if (!logName.empty()) Logger::Log("<---" + std::string(logName), "white");
    GameNet* net = GameNet::instance();
    if (!net) return std::nullopt;
    Outgoing<Request> out{std::make_shared<Request>()};
    out.request->set_requestBase(RequestEnvelope::make(cmd, *net));
    out.seq = out.request->requestBase()->seq();
    if constexpr (requires { typename Request::Params; })
        out.request->set_params(std::make_shared<typename Request::Params>());
    return out;
}

// Sends reliably; the services' requests may be answered by the offline loop-back.
template <class Request>
void post(protocol::Commands cmd, const Outgoing<Request>& out) {
    if (GameNet* net = GameNet::instance()) net->SvcNetSend(cmd, out.request, 1, false, false);
}

// What a reply handler does on a refusal beyond the error window: nothing, unless told.
struct NoRefusalSteps {
    void operator()(const protocol::ResponseBase&) const {}
};

// The common handler shape: the "--->" log line, decoding, the server time, then the success steps on
// code 1, else the modal error window and the refusal steps. Answers whether the reply succeeded.
template <class Response, class OnSuccess, class OnRefused = NoRefusalSteps>
bool handleReply(const std::optional<Bytes>& data, std::string_view logName, OnSuccess&& onSuccess,
                 bool showError = true, OnRefused&& onRefused = {}) {
    if (!logName.empty()) Logger::Log("--->" + std::string(logName), "white");
    const auto response = decodeBody<Response>(data);
    const auto& base = response->responseBase();
    if (!base) throw MalformedInputError("the reply has no envelope");
    NetResponseBase::nrbResponseBase(*base);
    if (base->code() == 1) {
        onSuccess(*response, *base);
        return true;
    }
    if (showError) HelperFormulas::hlpResponseError(*base, true);
    onRefused(*base);
    return false;
}

}  // namespace game::inventory
