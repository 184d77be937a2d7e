#include "protocol/codec/WireWriter.h"

#include <algorithm>
#include <cstring>

namespace game::protocol {

namespace {
constexpr std::size_t kMaxKept = 1 << 20;

struct SpareBuffer {
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t capacity = 0;
};
thread_local SpareBuffer spare;
}  // namespace

WireWriter::WireWriter(std::size_t initialCapacity) {
    std::size_t capacity = std::max<std::size_t>(initialCapacity, 16);
    if (spare.bytes && spare.capacity >= capacity) {
        capacity = spare.capacity;
        buffer_ = std::move(spare.bytes);
        spare.capacity = 0;
    } else {
        buffer_ = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
    }
    cur_ = data();
    end_ = data() + capacity;
}

WireWriter::~WireWriter() {
    const auto capacity = static_cast<std::size_t>(end_ - data());
    if (capacity <= kMaxKept && capacity > spare.capacity) {
        spare.bytes = std::move(buffer_);
        spare.capacity = capacity;
    }
}

std::string WireWriter::take() {
    std::string out(reinterpret_cast<const char*>(data()), size());
    cur_ = data();
    return out;
}

void WireWriter::grow(std::size_t bytes) {
    const std::size_t used = size();
    const std::size_t capacity = std::max(static_cast<std::size_t>(end_ - data()) * 2, used + bytes);
    auto bigger = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
    std::memcpy(bigger.get(), data(), used);
    buffer_ = std::move(bigger);
    cur_ = data() + used;
    end_ = data() + capacity;
}

}  // namespace game::protocol
