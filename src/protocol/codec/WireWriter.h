#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace game::protocol {

// The byte sink of the encoders: one growing buffer that generated `Write` routines fill in place.
// A sub-message gets a one-byte length slot that is widened afterwards only when its encoding reaches
// 128 bytes, so nested messages are written in one pass with a shortest-form length prefix.
// The buffer is the string that `take` hands out, so the finished bytes are not copied again; a writer
// made for one whole message is best sized by `encodePayload`, which remembers how long the type's last
// payload was.
class WireWriter {
public:
    explicit WireWriter(std::size_t initialCapacity = 256);
    WireWriter(const WireWriter&) = delete;
    WireWriter& operator=(const WireWriter&) = delete;

    // The bytes written so far.
    std::size_t size() const { return static_cast<std::size_t>(cur_ - data()); }
    std::string_view view() const { return {reinterpret_cast<const char*>(data()), size()}; }
    // The bytes; the writer is left empty. The buffer itself is handed out unless it holds far more room
    // than bytes, in which case they are copied into a string of their own.
    std::string take();

    // Low-level access for the encoders: room for at least `bytes` more bytes at the returned position,
    // then `commit` of the position after what was written.
    std::uint8_t* ensure(std::size_t bytes) {
        if (static_cast<std::size_t>(end_ - cur_) < bytes) grow(bytes);
        return cur_;
    }
    // The same for an encoder that holds its position in a local: `position` is committed first when
    // the buffer has to grow, and the position to go on from is returned.
    std::uint8_t* ensure(std::uint8_t* position, std::size_t bytes) {
        if (static_cast<std::size_t>(end_ - position) < bytes) {
            cur_ = position;
            grow(bytes);
            return cur_;
        }
        return position;
    }
    void commit(std::uint8_t* position) { cur_ = position; }
    std::uint8_t* at(std::size_t offset) { return data() + offset; }

private:
    std::uint8_t* data() { return reinterpret_cast<std::uint8_t*>(buffer_.data()); }
    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(buffer_.data()); }
    void grow(std::size_t bytes);

    // Its whole length is room to write into; `cur_` marks the end of what was written.
    std::string buffer_;
    std::uint8_t* cur_;
    std::uint8_t* end_;
};

// The whole payload of one message in a string of its own. The writer starts as large as the type's
// last payload (and some room for the encoders' reservations), so steady traffic of one type neither
// grows the buffer nor copies the bytes out.
template <class T>
std::string encodePayload(const T& message) {
    static constinit std::atomic<std::size_t> lastSize{0};
    WireWriter writer(lastSize.load(std::memory_order_relaxed) + 128);
    Write(message, writer);  // the generated overload of T, found by argument-dependent lookup
    lastSize.store(writer.size(), std::memory_order_relaxed);
    return writer.take();
}

}  // namespace game::protocol
