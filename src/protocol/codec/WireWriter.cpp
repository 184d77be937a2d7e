#include "protocol/codec/WireWriter.h"

#include <algorithm>

namespace game::protocol {

WireWriter::WireWriter(std::size_t initialCapacity) {
    buffer_.resize(std::max<std::size_t>(initialCapacity, 16));
    cur_ = data();
    end_ = data() + buffer_.size();
}

std::string WireWriter::take() {
    buffer_.resize(size());
    std::string out = std::move(buffer_);
    buffer_.clear();
    buffer_.resize(16);
    cur_ = data();
    end_ = data() + buffer_.size();
    return out;
}

void WireWriter::grow(std::size_t bytes) {
    const std::size_t used = size();
    buffer_.resize(std::max(buffer_.size() * 2, used + bytes));
    cur_ = data() + used;
    end_ = data() + buffer_.size();
}

}  // namespace game::protocol
