#include "protocol/codec/WireWriter.h"

#include <algorithm>

namespace game::protocol {

WireWriter::WireWriter(std::size_t initialCapacity) {
    buffer_.resize(std::max<std::size_t>(initialCapacity, 16));
    cur_ = data();
    end_ = data() + buffer_.size();
}

std::string WireWriter::take() {
    const std::size_t used = size();
    std::string out;
    // Room of up to the bytes' own size (or a few hundred bytes) stays with them; more is not kept.
    if (buffer_.size() - used <= std::max<std::size_t>(used, 512)) {
        buffer_.resize(used);
        out = std::move(buffer_);
        buffer_.clear();
    } else {
        out.assign(reinterpret_cast<const char*>(data()), used);
    }
    cur_ = data();
    end_ = data() + buffer_.size();
    return out;
}

void WireWriter::grow(std::size_t bytes) {
    const std::size_t used = size();
    const std::size_t capacity = std::max({buffer_.size() * 2, used + bytes, std::size_t{256}});
    // Only the written bytes move along; the rest of the new room is cleared once.
    buffer_.resize(used);
    buffer_.resize(capacity);
    cur_ = data() + used;
    end_ = data() + buffer_.size();
}

}  // namespace game::protocol
