/*
 * Builds clip descriptions from given figures or from a WAVE file. decodeWav() walks the file's
 * chunks, takes the format from one and the byte count from another, and passes the resulting
 * frame count to Create(). The sample data itself is not kept.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>

#include "engine/EngineError.h"

namespace engine {
namespace {

// Lowest byte first: 44 AC 00 00 (hex) reads as 44100. The casts to unsigned char stop bytes above
// 7F from extending their sign. The caller checks that four bytes are there.
std::uint32_t readU32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t readU16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int samples, int channels, int frequency) {
    // Zero samples are allowed and make a clip of length 0.
    if (samples < 0 || channels <= 0 || frequency <= 0)
        throw EngineError("audio clip \"" + name + "\": bad sample count, channels or frequency");
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->samples = samples;
    clip->channels = channels;
    clip->frequency = frequency;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::decodeWav(std::string_view b, std::string name) {
    const auto bad = [&](const char* why) { return EngineError("audio clip \"" + name + "\": " + why); };
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") throw bad("not a WAVE file");
    int channels = 0, frequency = 0, bytesPerFrame = 0;
    std::uint64_t dataBytes = 0;
    bool haveData = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string_view id = b.substr(at, 4);
        const std::uint64_t size = readU32(b, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > b.size()) throw bad("short format chunk");
            channels = readU16(b, body + 2);
            frequency = static_cast<int>(readU32(b, body + 4));
            bytesPerFrame = readU16(b, body + 12);
        } else if (id == "data") {
            // A truncated file counts the samples that are there.
            dataBytes = std::min<std::uint64_t>(size, b.size() - body);
            haveData = true;
        }
        // Chunks are padded to an even size, so one of 5 bytes advances by 6. A size beyond the
        // file is capped, which still moves past the end and stops the loop.
        at = body + static_cast<std::size_t>(std::min<std::uint64_t>(size + (size & 1), b.size()));
    }
    if (channels <= 0 || frequency <= 0 || bytesPerFrame <= 0) throw bad("missing or bad format chunk");
    if (!haveData) throw bad("no data chunk");
    // A frame holds one sample of every channel, so this is the count per channel: 402 bytes in
    // 4-byte frames give 100, and the partial frame is dropped.
    const std::uint64_t frames = dataBytes / static_cast<std::uint64_t>(bytesPerFrame);
    if (frames > static_cast<std::uint64_t>(INT32_MAX)) throw bad("too many samples");
    return Create(std::move(name), static_cast<int>(frames), channels, frequency);
}

}  // namespace engine
