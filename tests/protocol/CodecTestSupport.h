#pragma once
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "protocol/codec/ProtocolSerializer.h"
#include "protocol/codec/WireReader.h"
#include "protocol/codec/WireWriter.h"

namespace codec_test {

template <class T>
std::string encode(const T& message) {
    game::protocol::WireWriter writer;
    game::protocol::ProtocolSerializer::Write(message, writer);
    return writer.take();
}

template <class T>
std::shared_ptr<T> decode(std::string_view bytes) {
    game::protocol::WireReader reader(bytes);
    return game::protocol::ProtocolSerializer::Read(std::shared_ptr<T>{}, reader);
}

// "0A 05 08" -> the bytes.
inline std::string fromHex(std::string_view text) {
    std::string out;
    std::istringstream in{std::string(text)};
    for (std::string byte; in >> byte;) out += static_cast<char>(std::stoi(byte, nullptr, 16));
    return out;
}

inline std::string toHex(std::string_view bytes) {
    std::string out;
    char buf[4];
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, out.empty() ? "%02X" : " %02X", c);
        out += buf;
    }
    return out;
}

}  // namespace codec_test
