/*
 * Builds libprotobuf's input stream inside the reader's own storage, so that the header needs only
 * a forward declaration of it.
 */
#include "protocol/codec/WireReader.h"

#include <google/protobuf/io/coded_stream.h>

#include <climits>
#include <new>

#include "base/Errors.h"

namespace game::protocol {

using google::protobuf::io::CodedInputStream;

static_assert(sizeof(CodedInputStream) <= 128, "WireReader storage too small for the coded input stream");

WireReader::WireReader(std::string_view bytes) : WireReader(bytes.data(), bytes.size()) {}

WireReader::WireReader(const void* data, std::size_t size) {
    if (size > static_cast<std::size_t>(INT_MAX)) throw MalformedInputError("protocol payload too large");
    // An empty payload may come with a null pointer; the stream then gets the address of this
    // static byte with size 0.
    static const std::uint8_t empty = 0;
    const auto* bytes = size ? static_cast<const std::uint8_t*>(data) : &empty;
    stream_ = new (storage_) CodedInputStream(bytes, static_cast<int>(size));
    stream_->SetRecursionLimit(kMaxDepth);
}

WireReader::~WireReader() {
    // Placement new made the stream, so its destructor is called by hand and no memory is freed.
    stream_->~CodedInputStream();
}

}  // namespace game::protocol
