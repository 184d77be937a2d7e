#pragma once
// Encoding and decoding steps shared by the generated Write and Read routines. Internal to the protocol
// library: it brings in libprotobuf's io layer, which game code never sees.
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/codec/Message.h"
#include "protocol/codec/MessagePool.h"
#include "protocol/codec/WireReader.h"
#include "protocol/codec/WireWriter.h"

namespace game::protocol::wire {

using google::protobuf::internal::WireFormatLite;
using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;

constexpr std::uint32_t kVarint = WireFormatLite::WIRETYPE_VARINT;
constexpr std::uint32_t kFixed64 = WireFormatLite::WIRETYPE_FIXED64;
constexpr std::uint32_t kDelimited = WireFormatLite::WIRETYPE_LENGTH_DELIMITED;
constexpr std::uint32_t kFixed32 = WireFormatLite::WIRETYPE_FIXED32;

constexpr std::uint32_t tag(std::uint32_t number, std::uint32_t wireType) {
    return (number << 3) | wireType;
}
constexpr std::uint32_t wireTypeOf(std::uint32_t tag) {
    return tag & 7;
}

// Failures; all raise game::MalformedInputError or game::ArgumentError.
[[noreturn]] void malformed(const char* what);
[[noreturn]] void wrongWireType(const char* field, std::uint32_t tag);
[[noreturn]] void nullElement(const char* field);

// ---- encoding ----

// Fields written at a position the caller holds, with room for them made beforehand (at most
// `kMaxScalarField` bytes each); each returns the position after what it wrote.
constexpr std::size_t kMaxScalarField = 15;  // a five-byte tag and a ten-byte varint
inline std::uint8_t* putInt32(std::uint8_t* p, std::uint32_t number, std::int32_t value) {
    return WireFormatLite::WriteInt32ToArray(static_cast<int>(number), value, p);
}
inline std::uint8_t* putInt64(std::uint8_t* p, std::uint32_t number, std::int64_t value) {
    return WireFormatLite::WriteInt64ToArray(static_cast<int>(number), value, p);
}
inline std::uint8_t* putFloat(std::uint8_t* p, std::uint32_t number, float value) {
    return WireFormatLite::WriteFloatToArray(static_cast<int>(number), value, p);
}
inline std::uint8_t* putDouble(std::uint8_t* p, std::uint32_t number, double value) {
    return WireFormatLite::WriteDoubleToArray(static_cast<int>(number), value, p);
}
// Copies `size` bytes (at least the word's size, at most twice it) as two overlapping words.
template <class Word>
inline void copyTwoWords(std::uint8_t* to, const char* from, std::size_t size) {
    Word head, tail;
    std::memcpy(&head, from, sizeof(Word));
    std::memcpy(&tail, from + size - sizeof(Word), sizeof(Word));
    std::memcpy(to, &head, sizeof(Word));
    std::memcpy(to + size - sizeof(Word), &tail, sizeof(Word));
}
struct Bytes16 {
    std::uint64_t low, high;
};
// Copies `size` bytes; short texts (most names and labels) are copied inline instead of by a call into
// the library's memcpy.
inline void copyBytes(std::uint8_t* to, const char* from, std::size_t size) {
    if (size > 32) {
        std::memcpy(to, from, size);
    } else if (size > 16) {
        copyTwoWords<Bytes16>(to, from, size);
    } else if (size >= 8) {
        copyTwoWords<std::uint64_t>(to, from, size);
    } else if (size >= 4) {
        copyTwoWords<std::uint32_t>(to, from, size);
    } else {
        for (std::size_t i = 0; i < size; ++i) to[i] = static_cast<std::uint8_t>(from[i]);
    }
}
// A string field makes its own room: the position goes on from where `ensure` leaves it.
inline std::uint8_t* putString(WireWriter& w, std::uint8_t* p, std::uint32_t number,
                               const std::string& value) {
    const std::size_t size = value.size();
    if (size > static_cast<std::size_t>(INT_MAX)) malformed("string field longer than 2 GiB");
    p = CodedOutputStream::WriteTagToArray(tag(number, kDelimited), w.ensure(p, 10 + size));
    p = CodedOutputStream::WriteVarint32ToArray(static_cast<std::uint32_t>(size), p);
    copyBytes(p, value.data(), size);
    return p + size;
}

inline void writeInt32(WireWriter& w, std::uint32_t number, std::int32_t value) {
    w.commit(putInt32(w.ensure(kMaxScalarField), number, value));
}
inline void writeRaw(WireWriter& w, const std::string& bytes) {
    std::uint8_t* p = w.ensure(bytes.size());
    std::memcpy(p, bytes.data(), bytes.size());
    w.commit(p + bytes.size());
}
inline void writeUnknown(WireWriter& w, const Message& m) {
    if (const std::string* store = m.extensionObject()) writeRaw(w, *store);
}

// A sub-message: its tag and a length slot of `slot` bytes; returns where its encoding starts.
inline std::size_t beginNested(WireWriter& w, std::uint32_t number, std::size_t slot) {
    std::uint8_t* p = CodedOutputStream::WriteTagToArray(tag(number, kDelimited), w.ensure(5 + slot));
    w.commit(p + slot);
    return w.size();
}
// Writes the shortest form of the length into a slot that is too small or too large, moving the
// encoding behind it; returns the bytes the length took.
std::size_t fitLength(WireWriter& w, std::size_t start, std::size_t slot, std::size_t length);
// Fills the length slot of the sub-message that starts at `start`; returns the bytes the length took.
inline std::size_t endNested(WireWriter& w, std::size_t start, std::size_t slot) {
    const std::size_t length = w.size() - start;
    if (slot == 1 && length < 128) {
        *w.at(start - 1) = static_cast<std::uint8_t>(length);
        return 1;
    }
    if (slot == 2 && length >= 128 && length < 16384) {
        std::uint8_t* p = w.at(start - 2);
        p[0] = static_cast<std::uint8_t>(length | 0x80);
        p[1] = static_cast<std::uint8_t>(length >> 7);
        return 2;
    }
    return fitLength(w, start, slot, length);
}
// The length slot starts as wide as the last sub-message of the same type needed, so that a type whose
// encodings run to 128 bytes or more is not moved along by a byte each time it is written (the bytes are
// the same either way: the length always takes its shortest form).
template <class T>
inline void writeMessage(WireWriter& w, std::uint32_t number, const T& message) {
    static constinit std::atomic<std::uint8_t> lengthBytes{1};
    const std::size_t slot = lengthBytes.load(std::memory_order_relaxed);
    const std::size_t start = beginNested(w, number, slot);
    Write(message, w);  // the generated overload of T, found by argument-dependent lookup
    const std::size_t used = endNested(w, start, slot);
    if (used != slot) lengthBytes.store(static_cast<std::uint8_t>(used), std::memory_order_relaxed);
}

// ---- decoding ----
// The small steps are always inlined: taken once or more per field, a call would cost about as much as
// the step itself.

// The next tag, or 0 where the message ends; two-byte tags (field numbers 16 to 2047) are read inline too,
// and so is the end of a sub-message's block (the stream's own tag reader would leave for it).
[[gnu::always_inline]] inline std::uint32_t readTag(CodedInputStream& in) {
    if (in.ExpectAtEnd()) return 0;
    return in.ReadTagWithCutoff(16383).first;
}

// Ends the read of one message when the stream reported no further tag: a clean end of the payload or
// of the enclosing block, or else a field number 0 or a broken tag.
inline void endOfMessage(CodedInputStream& in) {
    if (!in.ConsumedEntireMessage()) malformed("invalid tag (field number 0 or truncated)");
}

// A varint that ends inside the bytes in view is decoded here rather than by the stream's out-of-line
// fallback, with the same result: at most ten bytes, bits past the 64th dropped. False when it does not
// end within the view and ten bytes; the stream then reads it (and refuses one that runs on).
[[gnu::always_inline]] inline bool readVarintInView(CodedInputStream& in, std::uint64_t& value) {
    const void* data;
    int inView;
    in.GetDirectBufferPointerInline(&data, &inView);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    const int most = std::min(inView, 10);
    std::uint64_t result = 0;
    for (int i = 0; i < most; ++i) {
        const std::uint64_t byte = bytes[i];
        result |= (byte & 0x7f) << (7 * i);
        if (byte < 0x80) {
            value = result;
            in.Skip(i + 1);
            return true;
        }
    }
    return false;
}
[[gnu::always_inline]] inline std::uint64_t readVarint(CodedInputStream& in) {
    std::uint64_t v;
    if (!readVarintInView(in, v) && !in.ReadVarint64(&v)) malformed("truncated varint");
    return v;
}
// The low 32 bits of the varint, as the stream's own 32-bit read gives them.
[[gnu::always_inline]] inline std::int32_t readInt32(CodedInputStream& in) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(readVarint(in)));
}
[[gnu::always_inline]] inline std::int64_t readInt64(CodedInputStream& in) {
    return static_cast<std::int64_t>(readVarint(in));
}
inline float readFloat(CodedInputStream& in) {
    std::uint32_t v;
    if (!in.ReadLittleEndian32(&v)) malformed("truncated 32-bit value");
    return std::bit_cast<float>(v);
}
inline double readDouble(CodedInputStream& in) {
    std::uint64_t v;
    if (!in.ReadLittleEndian64(&v)) malformed("truncated 64-bit value");
    return std::bit_cast<double>(v);
}
[[gnu::always_inline]] inline int readLength(CodedInputStream& in) {
    std::uint64_t size;
    if (!readVarintInView(in, size)) {
        int length;
        if (!in.ReadVarintSizeAsInt(&length)) malformed("truncated length");
        size = static_cast<std::uint64_t>(length);
    }
    if (size > static_cast<std::uint64_t>(INT_MAX)) malformed("truncated length");
    const int length = static_cast<int>(size);
    // A reader's stream is over one whole payload in memory, so what is in view ends at the innermost
    // limit, and the stream's own (out-of-line) count is needed only for any other stream.
    const void* data;
    int inView;
    in.GetDirectBufferPointerInline(&data, &inView);
    if (length > (in.IsFlat() ? inView : in.BytesUntilLimit()))
        malformed("length beyond the end of the enclosing block");
    return length;
}
// The next `length` bytes when they are all in view, else null.
[[gnu::always_inline]] inline const char* bytesInView(CodedInputStream& in, int length) {
    const void* data;
    int inView;
    in.GetDirectBufferPointerInline(&data, &inView);
    return inView >= length ? static_cast<const char*>(data) : nullptr;
}
// The bytes are copied straight from the payload when they are all in view (ReadString first fills the
// string with zeros and then copies); an absent string is built from them at once.
inline void readString(CodedInputStream& in, std::string& out) {
    const int length = readLength(in);
    if (const char* bytes = bytesInView(in, length)) {
        out.assign(bytes, static_cast<std::size_t>(length));
        in.Skip(length);
    } else if (!in.ReadString(&out, length)) {
        malformed("truncated string");
    }
}
inline void readString(CodedInputStream& in, std::optional<std::string>& out) {
    if (out) return readString(in, *out);
    const int length = readLength(in);
    if (const char* bytes = bytesInView(in, length)) {
        out.emplace(bytes, static_cast<std::size_t>(length));
        in.Skip(length);
    } else if (!in.ReadString(&out.emplace(), length)) {
        malformed("truncated string");
    }
}

// A message object for the decoder, in a pooled block. Generated classes give every member its initial
// value, so the zero fill of value-initialisation (most of the cost of a small message) is left out.
template <class T>
inline std::shared_ptr<T> newMessage() {
    return makePooled<T>();
}

// A new last element of a repeated field; lists start with room for a few elements (at least 64
// bytes of them, so that short numeric lists need one allocation).
template <class T>
inline T& append(std::vector<T>& list) {
    if (list.capacity() == 0) list.reserve(std::max<std::size_t>(4, 64 / sizeof(T)));
    return list.emplace_back();
}

// Reads a length-delimited sub-message with `readBody` between a pushed limit and a depth check. (The
// stream's depth steps are inline; its combined step with the limit's pop is a call of its own.)
template <class ReadBody>
inline void readNested(CodedInputStream& in, ReadBody&& readBody) {
    const int length = readLength(in);
    if (!in.IncrementRecursionDepth()) malformed("messages nested too deeply");
    const CodedInputStream::Limit limit = in.PushLimit(length);
    readBody();
    in.PopLimit(limit);
    in.DecrementRecursionDepth();
}

// A repeated numeric field: one value, or a packed block of values when it came length-delimited.
template <class T, class ReadOne>
inline void readRepeatedNumeric(CodedInputStream& in, std::uint32_t tag, std::uint32_t elementWireType,
                                std::vector<T>& out, const char* field, ReadOne&& readOne) {
    if (wireTypeOf(tag) == elementWireType) {
        append(out) = readOne(in);
    } else if (wireTypeOf(tag) == kDelimited) {
        const int length = readLength(in);
        const CodedInputStream::Limit limit = in.PushLimit(length);
        while (in.BytesUntilLimit() > 0) append(out) = readOne(in);
        in.PopLimit(limit);
    } else {
        wrongWireType(field, tag);
    }
}

// A field the type does not know: its tag and payload are appended to the message's store.
void readUnknown(CodedInputStream& in, std::uint32_t tag, Message& m);

// The whole payload of an enumeration written as a root value: field 1 as a varint; 0 when absent.
std::int32_t readRootEnum(WireReader& r);
void writeRootEnum(WireWriter& w, std::int32_t number);

}  // namespace game::protocol::wire
