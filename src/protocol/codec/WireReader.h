#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace google::protobuf::io {
class CodedInputStream;
}

namespace game::protocol {

// The byte source of the decoders: a view over one whole payload, read through libprotobuf's coded
// input stream, which also enforces the nesting limit. The bytes must outlive the reader.
class WireReader {
public:
    // Deeper nesting than this (sub-messages and groups together) is malformed input.
    static constexpr int kMaxDepth = 64;

    explicit WireReader(std::string_view bytes);
    explicit WireReader(std::string&&) = delete;  // the bytes would be gone before the read
    WireReader(const void* data, std::size_t size);
    ~WireReader();
    WireReader(const WireReader&) = delete;
    WireReader& operator=(const WireReader&) = delete;

    google::protobuf::io::CodedInputStream& stream() { return *stream_; }

private:
    alignas(16) unsigned char storage_[128];
    google::protobuf::io::CodedInputStream* stream_;
};

}  // namespace game::protocol
