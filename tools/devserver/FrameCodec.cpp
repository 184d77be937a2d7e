/*
 * Works on the protobuf wire format directly, reading a frame's body into a DecodedFrame and
 * writing answers that hold an envelope alone. decode first walks the whole payload, which proves
 * it well formed and picks out field 1, then parses those bytes as an envelope and compares its
 * command with the frame's. responseWithCode goes the other way and wraps a small inner message as
 * field 1. Both are static and share no state, so calls need no order.
 */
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
        // The first field 1 wins. A later one goes to SkipField, so it is ignored but must still
        // be well formed.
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
    // ReadTag gives 0 at the end of the input and also for a tag it cannot read, so the loop's end
    // alone does not prove that the payload was read whole.
    if (!in.ConsumedEntireMessage() || in.CurrentPosition() != static_cast<int>(payload.size()))
        throw game::MalformedInputError("the payload does not decode");
    return field1;
}

// The command and number of a request envelope, read from the wire so that a command number the
// protocol does not know still has its envelope (and gets its answer).
struct EnvelopeFields {
    std::int32_t act = 0;
    std::int32_t seq = 0;
};
EnvelopeFields envelopeFields(std::string_view bytes) {
    google::protobuf::io::CodedInputStream in(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                              static_cast<int>(bytes.size()));
    EnvelopeFields fields;
    // Tell an absent field from one sent as 0, since both leave the default in `fields`.
    bool act = false, seq = false;
    while (const std::uint32_t tag = in.ReadTag()) {
        const int number = WireFormatLite::GetTagFieldNumber(tag);
        const bool varint = WireFormatLite::GetTagWireType(tag) == WireFormatLite::WIRETYPE_VARINT;
        std::uint32_t value = 0;
        if (varint && (number == 1 || number == 2)) {
            // Keeps the low 32 bits, which is how protobuf reads an int32: -1 travels as a
            // ten-byte varint and comes back as -1. If a field is repeated, the last value stands.
            if (!in.ReadVarint32(&value)) throw game::MalformedInputError("the envelope is cut short");
            (number == 1 ? fields.act : fields.seq) = static_cast<std::int32_t>(value);
            (number == 1 ? act : seq) = true;
        } else if (WireFormatLite::GetTagWireType(tag) == WireFormatLite::WIRETYPE_END_GROUP ||
                   !WireFormatLite::SkipField(&in, tag)) {
            throw game::MalformedInputError("the envelope does not decode");
        }
    }
    if (!in.ConsumedEntireMessage() || in.CurrentPosition() != static_cast<int>(bytes.size()))
        throw game::MalformedInputError("the envelope does not decode");
    if (!act || !seq) throw game::MalformedInputError("the envelope lacks its command or number");
    return fields;
}

}  // namespace

DecodedFrame FrameCodec::decode(Commands cmd, std::string_view payload, bool envelopeRequired) {
    DecodedFrame frame;
    frame.cmd = cmd;
    // Only a view: the caller's buffer must outlive the returned frame.
    frame.payload = payload;
    // Outside the try below, so a payload that does not decode is refused even when no envelope is
    // required.
    const std::optional<std::string> field1 = firstMessageField(payload);
    if (field1) {
        try {
            const EnvelopeFields envelope = envelopeFields(*field1);
            // Field 1 may be an ordinary message that happens to parse as an envelope; it counts
            // as one only if it names the frame's own command.
            if (envelope.act == static_cast<std::int32_t>(cmd)) {
                frame.hasEnvelope = true;
                frame.seq = envelope.seq;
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
    // Written field by field (in number order, as the codec writes them): the command may be a number
    // the protocol does not know.
    const std::int64_t time = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
    std::string inner;
    {
        // The inner scope matters: the coded stream gives back its unused buffer when destroyed,
        // and only then does the string have its true length.
        google::protobuf::io::StringOutputStream stream(&inner);
        google::protobuf::io::CodedOutputStream coded(&stream);
        WireFormatLite::WriteInt32(1, static_cast<std::int32_t>(cmd), &coded);
        WireFormatLite::WriteInt32(2, seq, &coded);
        WireFormatLite::WriteInt32(3, code, &coded);
        WireFormatLite::WriteInt64(6, time, &coded);
    }
    std::string out;
    {
        google::protobuf::io::StringOutputStream stream(&out);
        google::protobuf::io::CodedOutputStream coded(&stream);
        // Adds the tag and the length before the bytes. For command 5 and number 7 the inner
        // message starts 08 05 10 07, and the whole answer starts with 0A and the inner length.
        WireFormatLite::WriteBytes(1, inner, &coded);
    }
    return out;
}

}  // namespace devserver
