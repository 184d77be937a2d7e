/*
 * Builds the header object of a request and the small JSON diagnostic reports. The report
 * overloads without a ping argument read the live client and pass the values to the overloads that
 * take them, so the JSON keys are written in one place.
 */
#include "net/RequestEnvelope.h"

#include <boost/json.hpp>

#include "core/FPS.h"
#include "net/GameNet.h"
#include "platform/DeviceInterface.h"
#include "protocol/codec/envelopes.h"

namespace game {

std::shared_ptr<protocol::RequestBase> RequestEnvelope::make(protocol::Commands act, GameNet& net) {
    auto envelope = std::make_shared<protocol::RequestBase>();
    envelope->set_act(act);
    // The number comes from the network service at each call, so make one envelope per request
    // rather than reusing one.
    envelope->set_seq(net.SvcGetRequestSeq());
    return envelope;
}

std::string RequestEnvelope::enterGameReport(float ping, const std::string& internetType) {
    boost::json::object report;
    report["ping"] = ping;
    report["internetType"] = internetType;
    return boost::json::serialize(report);
}

std::string RequestEnvelope::roomInReport(float ping, int fps, bool simpleOperate,
                                          const std::string& internetType) {
    boost::json::object report;
    report["ping"] = ping;
    report["fps"] = fps;
    report["optype"] = simpleOperate ? "simple" : "double";
    report["internetType"] = internetType;
    return boost::json::serialize(report);
}

std::string RequestEnvelope::enterGameReport() {
    const GameNet* net = GameNet::instance();
    // The service pointer may be null here; a ping of -1 then tells "not measured" apart from a
    // real 0.
    return enterGameReport(net ? net->getPing() : -1.0f, DeviceInterface::DevGetInternetType());
}

std::string RequestEnvelope::roomInReport(bool simpleOperate) {
    const GameNet* net = GameNet::instance();
    const FPS* fps = FPS::instance();
    return roomInReport(net ? net->getPing() : -1.0f, fps ? fps->averagefps : -1, simpleOperate,
                        DeviceInterface::DevGetInternetType());
}

}  // namespace game
