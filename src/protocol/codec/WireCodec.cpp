/*
 * Holds the out-of-line steps of the wire encoding and decoding: raising errors, resizing a length
 * prefix, keeping unknown fields and handling an enumeration sent as a root value. Encoders reach
 * fitLength through endNested when the reserved slot does not suit the length, while readRootEnum
 * runs a tag loop of its own.
 */
#include "protocol/codec/WireCodec.h"

#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <string>

#include "base/Errors.h"

namespace game::protocol::wire {

void malformed(const char* what) {
    throw MalformedInputError(std::string("malformed protocol input: ") + what);
}

void wrongWireType(const char* field, std::uint32_t tag) {
    throw MalformedInputError(std::string("malformed protocol input: field ") + field +
                              " arrived with wire type " + std::to_string(wireTypeOf(tag)));
}

void nullElement(const char* field) {
    throw ArgumentError(std::string("null element in list ") + field);
}

// With slot 1 and length 300 the prefix needs two bytes, so the body moves up by one and the
// prefix starts where the slot did.
std::size_t fitLength(WireWriter& w, std::size_t start, std::size_t slot, std::size_t length) {
    if (length > static_cast<std::size_t>(INT_MAX)) throw ArgumentError("sub-message longer than 2 GiB");
    const auto size = static_cast<std::uint32_t>(length);
    const std::size_t needed = CodedOutputStream::VarintSize32(size);
    // Growing may reallocate the buffer, so pointers into it are taken only afterwards.
    if (needed > slot) w.ensure(needed - slot);
    std::uint8_t* body = w.at(start);
    std::uint8_t* moved = body - slot + needed;
    if (moved != body) std::memmove(moved, body, length);
    CodedOutputStream::WriteVarint32ToArray(size, moved - needed);
    w.commit(moved + length);
    return needed;
}

void readUnknown(CodedInputStream& in, std::uint32_t tag, Message& m) {
    if (wireTypeOf(tag) == WireFormatLite::WIRETYPE_END_GROUP) malformed("end-group marker outside a group");
    std::string* store = m.extensionObject(true);
    bool ok;
    {
        google::protobuf::io::StringOutputStream sink(store);
        CodedOutputStream out(&sink);
        ok = WireFormatLite::SkipField(&in, tag, &out);
    }
    if (!ok) malformed("unreadable field");
}

std::int32_t readRootEnum(WireReader& r) {
    CodedInputStream& in = r.stream();
    std::int32_t number = 0;
    for (;;) {
        const std::uint32_t t = readTag(in);
        if (t == 0) break;
        if (t == tag(1, kVarint)) {
            // A repeated field 1 overwrites the earlier number, so the last one wins.
            number = readInt32(in);
        } else if (wireTypeOf(t) == WireFormatLite::WIRETYPE_END_GROUP || t >> 3 == 0 ||
                   !WireFormatLite::SkipField(&in, t)) {
            malformed("unreadable field");
        }
    }
    endOfMessage(in);
    return number;
}

void writeRootEnum(WireWriter& w, std::int32_t number) {
    writeInt32(w, 1, number);
}

}  // namespace game::protocol::wire
