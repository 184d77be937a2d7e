#include "protocol/codec/WireWriter.h"

#include <algorithm>
#include <cstring>

namespace game::protocol {

WireWriter::WireWriter(std::size_t initialCapacity) {
    const std::size_t capacity = std::max<std::size_t>(initialCapacity, 16);
    buffer_ = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
    cur_ = data();
    end_ = data() + capacity;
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
