#include "FrameCodec.h"

#include <chrono>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/wire_format_lite.h>

#include "base/Errors.h"
#include "protocol/codec/envelopes.h"

namespace devserver {

namespace {

using google::protobuf::internal::WireFormatLite;

// Field 1 when it is length-delimited: the place of an envelope.
std::optional<std::string> firstMessageField(std::string_view payload) {
    google::protobuf::io::CodedInputStream in(reinterpret_cast<const std::uint8_t*>(payload.data()),
                                              static_cast<int>(payload.size()));
    std::optional<std::string> field1;
    while (const std::uint32_t tag = in.ReadTag()) {
        if (WireFormatLite::GetTagFieldNumber(tag) == 1 &&
            WireFormatLite::GetTagWireType(tag) == WireFormatLite::WIRETYPE_LENGTH_DELIMITED && !field1) {
            std::string bytes;
            if (!WireFormatLite::ReadBytes(&in, &bytes))
                throw game::MalformedInputError("field 1 is cut short");
            field1 = std::move(bytes);
        } else if (!WireFormatLite::SkipField(&in, tag)) {
            throw game::MalformedInputError(
                "field " + std::to_string(WireFormatLite::GetTagFieldNumber(tag)) + " does not decode");
        }
    }
    if (!in.ConsumedEntireMessage() || in.CurrentPosition() != static_cast<int>(payload.size()))
        throw game::MalformedInputError("the payload does not decode");
    return field1;
}

}  // namespace

DecodedFrame FrameCodec::decode(Commands cmd, std::string_view payload, bool envelopeRequired) {
    DecodedFrame frame;
    frame.cmd = cmd;
    frame.payload = payload;
    const std::optional<std::string> field1 = firstMessageField(payload);
    if (field1) {
        try {
            const auto envelope =
                game::protocol::ProtocolSerializerTable::DeserializeData<game::protocol::RequestBase>(
                    *field1);
            if (envelope->act() == cmd) {
                frame.hasEnvelope = true;
                frame.seq = envelope->seq();
            }
        } catch (const game::GameError&) {
            if (envelopeRequired) throw;
        }
    }
    if (envelopeRequired && !frame.hasEnvelope)
        throw game::MalformedInputError("no request envelope for this command");
    return frame;
}

std::string FrameCodec::responseWithCode(Commands cmd, std::int32_t seq, std::int32_t code) {
    game::protocol::ResponseBase envelope;
    envelope.set_act(cmd);
    envelope.set_seq(seq);
    envelope.set_code(code);
    envelope.set_time(std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count());
    const std::string inner = game::protocol::ProtocolSerializerTable::SerializeData(envelope);
    std::string out;
    {
        google::protobuf::io::StringOutputStream stream(&out);
        google::protobuf::io::CodedOutputStream coded(&stream);
        WireFormatLite::WriteBytes(1, inner, &coded);
    }
    return out;
}

}  // namespace devserver
