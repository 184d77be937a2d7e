#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace game::protocol {

// The byte sink of the encoders: one growing buffer that generated `Write` routines fill in place.
// A sub-message gets a one-byte length slot that is widened afterwards only when its encoding reaches
// 128 bytes, so nested messages are written in one pass with a shortest-form length prefix.
// The buffer of a finished writer is kept for the next one on the same thread (up to 1 MiB), so that
// steady encoding does not grow buffers again and again.
class WireWriter {
public:
    explicit WireWriter(std::size_t initialCapacity = 256);
    ~WireWriter();
    WireWriter(const WireWriter&) = delete;
    WireWriter& operator=(const WireWriter&) = delete;

    // The bytes written so far.
    std::size_t size() const { return static_cast<std::size_t>(cur_ - data()); }
    std::string_view view() const { return {reinterpret_cast<const char*>(data()), size()}; }
    // A copy of the bytes; the writer is left empty.
    std::string take();

    // Low-level access for the encoders: room for at least `bytes` more bytes at the returned position,
    // then `commit` of the position after what was written.
    std::uint8_t* ensure(std::size_t bytes) {
        if (static_cast<std::size_t>(end_ - cur_) < bytes) grow(bytes);
        return cur_;
    }
    void commit(std::uint8_t* position) { cur_ = position; }
    std::uint8_t* at(std::size_t offset) { return data() + offset; }

private:
    std::uint8_t* data() { return buffer_.get(); }
    const std::uint8_t* data() const { return buffer_.get(); }
    void grow(std::size_t bytes);

    // Uninitialised storage: growing it costs one copy of what was written, no clearing.
    std::unique_ptr<std::uint8_t[]> buffer_;
    std::uint8_t* cur_;
    std::uint8_t* end_;
};

}  // namespace game::protocol
